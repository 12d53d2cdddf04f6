/*
 * Moves the player through the locations, with all state in the saved progress that Progress()
 * returns. UpdateLocationDatas runs at initialization and fits that progress to the configured
 * locations; SetNextLocation advances it after a win and leaves the request that the home scene's
 * reveal picks up.
 */
#include "progression/locations/location_controller.h"

#include <algorithm>
#include <stdexcept>

#include "state/config/conf_content.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

constexpr int Unlocked = 0;  // the completed waves of a location that is not locked

}  // namespace

int LocationController::CurrentLocationIndex() const { return Progress().CurrentLocationIndex; }

int LocationController::MaxCompletedLocationIndex() const { return Progress().MaxCompletedLocationIndex; }

Core::LocationData& LocationController::CurrentLocation() const { return *Progress().CurrentLocation(); }

const Core::ConfLocation* LocationController::GetConfLocationByIndex(int index) const {
  for (const auto& location : _configurator->Content().Locations) {
    // Matches the Index field, not the position in the list.
    if (location.Index == index) return &location;
  }
  return nullptr;
}

bool LocationController::SetNextLocation() {
  auto& progress = Progress();
  const int won = progress.CurrentLocationIndex;
  // Has to be worked out before the maximum is raised. With a maximum of 0, winning location 1 is
  // a first win: the maximum becomes 1, the current index 2, and a reveal is requested for 1.
  // Winning 0 again only moves the player to 1.
  const bool firstWin = progress.MaxCompletedLocationIndex < won;
  if (firstWin) progress.MaxCompletedLocationIndex = won;

  if (won + 1 < std::ssize(progress.LocationsData)) {
    progress.CurrentLocationIndex = won + 1;
    // After a replay the best still belongs to the location that is being pushed.
    if (firstWin) progress.MaxTilesPassed = progress.MaxPercentPassed = 0;
    CurrentLocation().CompletedWaves = Unlocked;
    _userController->User().SeedData = nullptr;
  } else {
    progress.LastLocationCompleted = true;
  }

  // The first win of the last location opens nothing new, so it requests no reveal.
  if (firstWin && !progress.LastLocationCompleted) {
    NeedNextLocationAnimation = true;
    progress.LocationForAnimation = won;
  }
  return true;
}

void LocationController::SetCurrentLocation(int locationIndex) {
  auto& progress = Progress();
  // With an empty list the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With three locations, 7 becomes 2 and -1 becomes 0.
  if (progress.LocationsData.empty()) throw std::invalid_argument("There are no locations");
  progress.CurrentLocationIndex = std::clamp(locationIndex, 0, static_cast<int>(progress.LocationsData.size()) - 1);
}

// An update may have brought new locations, perhaps after what used to be the last one was won.
void LocationController::UpdateLocationDatas() {
  auto& progress = Progress();
  for (const auto& location : _configurator->Content().Locations) {
    // Only missing locations are added, so saved ones keep their data.
    if (!progress.GetLocationByIndex(location.Index)) {
      progress.LocationsData.push_back(Make<Core::LocationData>(location.Index, Core::LocationData::Locked));
    }
  }

  const int last = static_cast<int>(progress.LocationsData.size()) - 1;
  // Say five locations were all won, so the maximum is 4, and there are now seven: last is 6, the
  // flag is cleared, and the player moves to max(4, 5) = 5.
  if (progress.MaxCompletedLocationIndex < last) progress.LastLocationCompleted = false;
  if (!progress.LastLocationCompleted) {
    SetCurrentLocation(std::max(progress.CurrentLocationIndex, progress.MaxCompletedLocationIndex + 1));
  }

  for (auto& location : progress.LocationsData) {
    if (location->Index <= progress.CurrentLocationIndex) location->CompletedWaves = Unlocked;
  }
}

Core::UserGameData& LocationController::Progress() const { return *_userController->User().GameData; }

}  // namespace bw::Game
