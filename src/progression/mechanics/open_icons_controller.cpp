/*
 * Compares the configured features with the player's progress after the Meta scene is shown, and
 * records the newly reached ones as open. Those with ShowUnlock are gathered for one window,
 * queued as a global action; the others have their tab opened directly, if they name one. The
 * saved list of open mechanics decides what is new, so a recorded feature is not presented again.
 */
#include "progression/mechanics/open_icons_controller.h"

#include <algorithm>
#include <stdexcept>

#include "home_ui/tabs/meta_bottom_panel.h"
#include "progression/locations/location_controller.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

// Fills only what the OpenType uses: the tab for BottomTabs, the icon for Another and Skills, and
// neither for Icons and PlayButton.
OpenIconItem PresentationOf(const MechanicUnlockModel& feature) {
  OpenIconItem item{.MechanicType = feature.Type, .OpenMechanicType = feature.OpenType, .Locale = feature.LocaleKey};
  switch (feature.OpenType) {
    case OpenMechanicType::BottomTabs: item.MetaTab = feature.MetaTab; return item;
    case OpenMechanicType::Another:
    case OpenMechanicType::Skills: item.Icon = feature.Icon; return item;
    case OpenMechanicType::Icons:
    case OpenMechanicType::PlayButton: return item;
  }
  throw std::out_of_range("OpenType");
}

}  // namespace

void OpenIconsController::OnInit() {
  _sceneFlowManager->OnAfterShow.Subscribe(*this, [this](Core::Scene scene) {
    if (scene == Core::Scene::Meta) CheckBottomIcons();
  });
  _sceneFlowManager->OnHide.Subscribe(*this, [this](Core::Scene scene) {
    // The flag is set when the queued action runs, so nothing is hidden if the window's turn has
    // not come since the last check.
    if (scene == Core::Scene::Meta && _windowShown) _viewManager->Hide(UI::Window::OpenIconWindow);
  });
}

void OpenIconsController::CheckBottomIcons() {
  _windowShown = false;
  auto& user = _userController->User();
  const int location = _locationController->CurrentLocation().Index;
  // This is a copy, so the sort leaves the shared configuration in its own order.
  auto features = _configsController->SystemModel().MechanicConfig->Configs;
  // Features with equal SortIndex keep their configured order, which carries over to the window
  // and to the saved list.
  std::ranges::stable_sort(features, {}, &MechanicUnlockModel::SortIndex);

  std::vector<OpenIconItem> toPresent;
  for (const MechanicUnlockModel& feature : features) {
    if (user.OpenMechanicsData->Contains(feature.Type)) continue;
    if (!feature.IsReached(location, user.GameData->MaxTilesPassed)) continue;
    if (feature.ShowUnlock) {
      toPresent.push_back(PresentationOf(feature));
    } else if (feature.MetaTab != UI::MetaTabs::None) {
      // The unlock window opens the tabs of the features that it presents; nobody else would open this one's.
      if (const auto tabBar = _viewManager->Get<UI::MetaBottomPanelController>(UI::UiPanel::MetaBottomPanel))
        tabBar->OpenIcon(feature.MetaTab);
    }
    // Recorded now, even if the window still waits in the queue. A second entry of the same type
    // later in this loop is then skipped by Contains.
    user.OpenMechanicsData->Mechanics.push_back(feature.Type);
  }

  if (!toPresent.empty()) {
    // The list is captured by value because the action may run after this method has returned.
    Core::GlobalActionService::AddAction(
        {Core::Priority::MechanicUnlock, "ShowWindow", [this, toPresent] { ShowWindow(toPresent); }});
  }
  _userController->SaveUserData();
}

bool OpenIconsController::IsTutorialStartConditionTrue(const std::string& param) const {
  return std::ranges::any_of(_userController->User().OpenMechanicsData->Mechanics,
                             [&](MechanicType open) { return EnumName(open) == param; });
}

void OpenIconsController::ShowWindow(const std::vector<OpenIconItem>& mechanicsToOpen) {
  _viewManager->Show(UI::Window::OpenIconWindow, mechanicsToOpen, {.blockSwitchPanel = true, .forceOpen = true});
  _windowShown = true;
}

}  // namespace bw::Game
