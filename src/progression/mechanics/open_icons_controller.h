// Opens the features that the player has reached, each time the home screen appears, and queues the window that
// presents them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "progression/mechanics/mechanic_records.h"
#include "shell/startup/base_controller.h"
#include "tutorial/tutorial_contracts.h"

namespace bw::Core {
class IConfigsController;
class ISceneFlowManager;
class IUserController;
}  // namespace bw::Core
namespace bw::UI {
class IViewManager;
}

namespace bw::Game {

class LocationController;

class OpenIconsController : public Core::BaseController, public ITutorialCustomConditionChecker {
 public:
  void OnInit() override;
  void CheckBottomIcons();

  // Whether the feature of exactly that name, such as "Equip", is open.
  bool IsTutorialStartConditionTrue(const std::string& param) const override;
  std::string_view CheckerName() const override { return "OpenIconsController"; }

 private:
  void ShowWindow(const std::vector<OpenIconItem>& mechanicsToOpen);

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<UI::IViewManager> _viewManager;
  Inject<LocationController> _locationController;
  bool _windowShown = false;
};

}  // namespace bw::Game
