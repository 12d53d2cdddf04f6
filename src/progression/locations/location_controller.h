// The locations form a fixed sequence that the player unlocks by winning runs. This keeps the saved progress in step
// with the content and moves the player on. It never saves; its callers do.
#pragma once

#include "engine/core/inject.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigurator;
class IUserController;
struct ConfLocation;
struct LocationData;
struct UserGameData;
}  // namespace bw::Core

namespace bw::Game {

class LocationController : public Core::BaseController {
 public:
  void OnInit() override { UpdateLocationDatas(); }

  int CurrentLocationIndex() const;
  int MaxCompletedLocationIndex() const;
  Core::LocationData& CurrentLocation() const;
  const Core::ConfLocation* GetConfLocationByIndex(int index) const;  // null when there is none
  const Core::ConfLocation* CurrentConfLocation() const { return GetConfLocationByIndex(CurrentLocationIndex()); }

  // After a won run, also one of an older location. Always true.
  bool SetNextLocation();
  void SetCurrentLocation(int locationIndex);

  bool NeedNextLocationAnimation = false;  // a new location waits to be revealed on the map

 private:
  void UpdateLocationDatas();
  Core::UserGameData& Progress() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigurator> _configurator;
};

}  // namespace bw::Game
