/*
 * Wires and builds two dialogs: one that can only be closed, and one that is either closed or
 * leads into the next level. Each builder binds its buttons into the view and PrepareLinks
 * subscribes to them, so binding has to come first.
 */
#include "home_ui/notices/small_notices.h"

#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void LostConnectionPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _closeButton->Clicked.Subscribe(*this, [this] { _viewManager->Hide(UiPanel::MetaLostConnectionPanel); });
}

void MetaReloadPopup::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.buttonExit->Clicked.Subscribe(*this, [this] { _viewManager->Hide(UiPanel::MetaReloadPopup); });
  _parts.buttonContinue->Clicked.Subscribe(*this, &MetaReloadPopup::ContinueClick);
}

Task<> MetaReloadPopup::ContinueClick() {
  // Done before the first wait, so that a second tap cannot start another load while this one is
  // still running.
  _parts.buttonContinue->SetInteractable(false);
  _viewManager->HideActiveWindow();
  // The order matters: the scene switch waits until the next level has been loaded, or the Core
  // scene could start without it.
  co_await _startLevelController->LoadNextLevel();
  co_await _sceneFlowManager->SwitchSceneAsync(Core::Scene::Core);
}

void BuildLostConnectionPanel(LostConnectionPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "LostConnection_title", .dim = true, .width = 900});
  dialog.Image("icon_globe").Size(220).Image("icon_alert").Size(120).Around(ui::BottomRight, {-20, 36});
  kit::Body(dialog, "LostConnection_desc");
  // This dialog asks for no close button in its corner, so the button bound here is the one its
  // view listens to.
  view.Bind(kit::Button(dialog, "LostConnection_button").Named("Close"));
}

void BuildReloadPopup(MetaReloadPopup& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "ReloadRun_title", .dim = true, .width = 900});
  dialog.Image("emblem_fight").Size(260);
  kit::Body(dialog, "ReloadRun_desc");
  const auto row = dialog.Row({.gap = theme::Gap});
  view.Bind({.buttonExit = kit::Button(row, "No_button", kit::Quiet).Named("Exit"),
             .buttonContinue = kit::Button(row, "Continue_button").Named("Continue")});
}

}  // namespace bw::UI
