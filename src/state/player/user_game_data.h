// The player's progress through the locations, and what has been collected on the way.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

namespace bw::Game {
struct ChestRewardData;
struct EquipsData;
struct QuestData;
struct QuestTaskData;
struct UserCardsData;
}  // namespace bw::Game

namespace bw::Core {

struct LocationData {
  static constexpr int Locked = -1;

  int Index = 0;
  int CompletedWaves = 0;
  BW_RECORD(Index, With<OrNone>("CompletedWaves", CompletedWaves));
};

// A reward along a location's path that has been claimed.
struct LocationRewardData {
  int LocationIndex = 0;
  int RewardIndex = 0;

  bool operator==(const LocationRewardData&) const = default;
  BW_RECORD(LocationIndex, RewardIndex);
};

struct UserGameData {
  // Makes the equipment, chest and card records.
  UserGameData();

  // Of the locations that are not locked.
  int CompletedWavesSum() const;
  bool IsAllLocationsCompleted() const { return IsLastLocation(MaxCompletedLocationIndex); }
  bool UserOnLastLocation() const { return IsLastLocation(CurrentLocationIndex); }
  bool IsLastLocation(int index) const { return std::ssize(LocationsData) == int64_t{index} + 1; }
  // The best progress is that of the first location not yet won; playing an older one again leaves it alone.
  bool IsReplay() const { return CurrentLocationIndex <= MaxCompletedLocationIndex; }
  Ptr<LocationData> GetLocationByIndex(int index) const;
  // By its position in the list, not by its `Index`.
  Ptr<LocationData> CurrentLocation() const { return LocationsData.at(CurrentLocationIndex); }

  std::vector<Ptr<LocationData>> LocationsData;
  std::vector<LocationRewardData> LocationsRewards;
  std::vector<Ptr<Game::QuestData>> QuestsData;
  OrderedMap<std::string, Ptr<Game::QuestTaskData>> QuestsTasksData;
  int CurrentLocationIndex = 0;
  int MaxCompletedLocationIndex = -1;
  int MaxTilesPassed = 0;
  int MaxPercentPassed = 0;
  bool LastLocationCompleted = false;
  bool ShowedFinalCompletedWindow = false;
  int ShowCompletedWindowFromLocationIndex = 4;
  std::vector<int> ShowedForLocationIndexes;
  std::vector<int> ShowedForVersions;
  Ptr<Game::EquipsData> EquipsData;
  Ptr<Game::ChestRewardData> ChestRewardData;
  Ptr<Game::UserCardsData> CardsData;
  bool IsFirstRun = true;
  int64_t WinsInRow = 0;
  int64_t LoseInRow = 0;

  // Hints for the home screen's animations. Not saved.
  int LocationForAnimation = -1;
  int StarsAnimation = 0;

  BW_RECORD(LocationsData, LocationsRewards, QuestsData, QuestsTasksData, CurrentLocationIndex,
            With<OrNone>("MaxCompletedLocationIndex", MaxCompletedLocationIndex), MaxTilesPassed, MaxPercentPassed,
            LastLocationCompleted, ShowedFinalCompletedWindow, ShowCompletedWindowFromLocationIndex,
            ShowedForLocationIndexes, ShowedForVersions, EquipsData, ChestRewardData, CardsData, IsFirstRun, WinsInRow,
            LoseInRow, Computed("CompletedWavesSum", CompletedWavesSum()),
            Computed("IsAllLocationsCompleted", IsAllLocationsCompleted()));
};

}  // namespace bw::Core
