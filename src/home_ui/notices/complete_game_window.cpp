/*
 * Picks one of two messages by the window's bool payload, reports the window's opening and
 * closing, and opens the community page on request. BuildCompleteGameWindow binds the label and
 * both buttons, and PrepareLinks then subscribes to those buttons, so Bind has to come first.
 */
#include "home_ui/notices/complete_game_window.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "home_ui/hero/meta_hero_component.h"
#include "progression/home/completed_game_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void CompleteGameWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _completedGameController->SendShow("show");
  _parts.backButton->Clicked.Subscribe(*this, &CompleteGameWindow::BackButtonHandler);
  _parts.discordButton->Clicked.Subscribe(*this, &CompleteGameWindow::OpenInvite);
}

Task<> CompleteGameWindow::Show() {
  // A true payload joins three ending texts, with a blank line after the first and a single break
  // after the second; a false one gives just the invitation.
  _parts.descText->SetText(Argument ? Localize("EndedWindow_desc_1") + "\n\n" + Localize("EndedWindow_desc_2") + "\n" +
                                          Localize("EndedWindow_desc_3")
                                    : Localize("DiscordBullitSheet_text"));
  // The text is in place before the base class starts to show the window, and the event goes out
  // only after that wait has ended.
  co_await BaseUIController::Show();
  _actionsController->SendActionsEvent({.name1 = "discord", .action = "show"});
}

void CompleteGameWindow::BackButtonHandler() {
  _completedGameController->SendClose("close");
  _completedGameController->WindowClose();
  _viewManager->Hide(Window::CompleteGameWindow);
}

// The window stays up after this, so a player who taps twice sends two events and opens the page
// twice.
void CompleteGameWindow::OpenInvite() {
  _actionsController->SendActionsEvent({.name1 = "discord", .action = "subscribe"});
  _device->OpenUrl(_settings->CommunityUrl);
}

void BuildCompleteGameWindow(CompleteGameWindow& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "EndedWindow_title", .close = true, .ribbon = kit::RibbonColor::Gold});
  const auto picture = dialog.Box("Picture").Height(470);
  kit::Rays(picture, 620);
  picture.Image("result_pedestal").Size(420, 158).At(ui::Bottom);
  HeroFigure(picture).Around(ui::Bottom, {0, 92});
  view.Bind({.descText = kit::Body(dialog),
             .discordButton = kit::Button(dialog, "JoinCommunity_button", kit::Blue).Named("Join"),
             .backButton = dialog.Find("Close")});
}

}  // namespace bw::UI
