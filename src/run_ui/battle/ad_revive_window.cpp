/*
 * Offers another life for watching an ad, or lets the player give up. Building the window fills
 * its button and label references, and showing it has the service wire them up. Either answer
 * raises its event first and hides the panel after that.
 */
#include "run_ui/battle/ad_revive_window.h"

#include "home_ui/hero/meta_hero_component.h"
#include "run/level/level_data.h"
#include "services/ads/advertising_controller.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void AdReviveWindowService::Init(AdReviveWindow& window) {
  window.DieButton->Clicked.Subscribe(window, [this] { DieHandler(); });
  window.WatchAdButton->Clicked.Subscribe(window, [this, &window] { AdWatchHandler(window); });
  const auto placement = _advertisingController->GetPlacementState<Core::LoseRespawnAdState>();
  window.ReviveNotifText->SetText(std::to_string(placement->DayWatchedLeft()));
}

void AdReviveWindowService::DieHandler() {
  DieEvent();
  _viewManager->Hide(UiPanel::PrelossingScreen);
}

Task<> AdReviveWindowService::AdWatchHandler(Scope&) {
  // Keeps its default value when the ad throws, so the check below runs in either case.
  Core::BaseAdResult result;
  try {
    const auto placement = _advertisingController->GetPlacementState<Core::LoseRespawnAdState>();
    result = co_await _advertisingController->Watch(placement);
  } catch (const std::exception&) {
    _logger.LogError("Cant show AD");
  }
  // Without a reward no event is raised and the panel stays, so the player can try again or give
  // up.
  if (!result.IsRewarded()) co_return;
  // Before the revive, so that the next death is the last.
  _userController->User().LevelData->LevelState.ReviveAdShown = true;
  AdEvent();
  _viewManager->Hide(UiPanel::PrelossingScreen);
}

// The service goes first, so that the buttons answer and the count is set by the time the window
// appears. It relies on the references that `BuildAdReviveWindow` fills.
Task<> AdReviveWindow::Show() {
  _windowService->Init(*this);
  return BaseUIController::Show();
}

void BuildAdReviveWindow(AdReviveWindow& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "Revive_title", .dim = true, .width = 900, .dark = true});
  const auto picture = dialog.Box("Picture").Height(440);
  kit::Rays(picture, 640, theme::Gold.WithAlpha(0.6f));
  picture.Image("emblem_revive").Size(400);
  kit::Text(dialog, "Revive_desc", theme::LightBody);
  const auto watch = kit::AdButton(dialog, "Revive_button").Named("Revive").Size(560, 160);
  view.WatchAdButton = watch;
  view.ReviveNotifText = kit::Badge(watch).Find("Count");
  view.DieButton = kit::Button(dialog, "GiveUp_button", kit::Quiet).Named("GiveUp");
}

}  // namespace bw::UI
