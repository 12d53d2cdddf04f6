// The records of a level's mini-games file.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/json/record.h"
#include "run/cells/cell_types.h"

namespace bw::Game {

BW_ENUM(MiniGameEventType, Match_3_Card, Gold_Slots, Skills_3_Slots, Wheel_Skills, Gold_Chest);

struct MiniGameSettings {
  // The hidden slots: the weight of each size of prize.
  float SmallProbability = 0, MediumProbability = 0, LargeProbability = 0;
  // The three reels: the chance of three of a kind.
  float X3Probability = 0;
  // The merchant: the chance of each reel, the tickets at the start, and the price of each reel.
  float CommonChance = 0, EpicChance = 0, LegendaryChance = 0;
  int TicketsCount = 0;
  std::vector<int> SpinPrices;
  // The wheel: the weight of a cell of each rarity, and how many there are.
  float CommonWeight = 0, EpicWeight = 0, LegendaryWeight = 0;
  int CommonAmount = 0, EpicAmount = 0, LegendaryAmount = 0;

  BW_RECORD(With<Chance>("SmallProbability", SmallProbability), With<Chance>("MediumProbability", MediumProbability),
            With<Chance>("LargeProbability", LargeProbability), With<Chance>("X3Probability", X3Probability),
            With<Chance>("CommonChance", CommonChance), With<Chance>("EpicChance", EpicChance),
            With<Chance>("LegendaryChance", LegendaryChance), CommonWeight, EpicWeight, LegendaryWeight, CommonAmount,
            EpicAmount, LegendaryAmount, TicketsCount, SpinPrices);
};

// In gold.
struct MiniGameRewards {
  int SmallAmount = 0, MediumAmount = 0, BigAmount = 0;

  BW_RECORD(SmallAmount, MediumAmount, BigAmount);
};

struct MiniGameModel : ICellProperty {
  MiniGameEventType Type{};
  MiniGameSettings Settings;
  MiniGameRewards Rewards;

  BW_RECORD(Id, TopViews, Type, Settings, Rewards);
};

// What a mini-game's window is shown with.
struct MiniGameRequest {
  Ptr<MiniGameModel> Model;
  // To be called once the prize has been granted.
  std::function<void()> OnEnd;
};

struct MiniGameModels {
  std::vector<Ptr<MiniGameModel>> MiniGames;

  BW_RECORD(MiniGames);
};

}  // namespace bw::Game
