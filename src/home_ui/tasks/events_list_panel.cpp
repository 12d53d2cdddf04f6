/*
 * Shows one quests icon for a set of event controllers: the icon appears if at least one of them
 * can show, and its dot lights if at least one has a notification. Show hands the controllers to
 * the icon, which then redraws its dot on their updates, while a tap opens the bound window.
 */
#include "home_ui/tasks/events_list_panel.h"

#include <algorithm>

#include "services/analytics/statistic_actions_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

using Game::IEventIconGameController;

void GameTasksIconController::OnCreate() {
  _parts.button->Clicked.Subscribe(*this, [this] {
    _actionsController->SendActionsEvent({.name1 = "window", .action = "tap", .name2 = "quests", .name3 = "icon"});
    _viewManager->Show(_parts.windowToOpen, {.blockSwitchPanel = true});
  });
}

void GameTasksIconController::OnDestroy() { _viewManager->Hide(_parts.windowToOpen); }

void GameTasksIconController::Init(std::vector<IEventIconGameController*> controllers) {
  _iconGameControllers = std::move(controllers);
  for (auto* each : _iconGameControllers) each->UpdateVisual.Subscribe(*this, &GameTasksIconController::UpdateVisual);
  // The subscriptions report later changes only, so the present state is drawn here.
  UpdateVisual();
}

void GameTasksIconController::UpdateVisual() {
  // With no controllers any_of is false, so the dot stays off.
  SetActive(_parts.notification,
            std::ranges::any_of(_iconGameControllers, &IEventIconGameController::IsNotificationActive));
}

Task<> EventsListPanelController::Show() {
  const auto& sources = _eventsIconManager->Controllers();
  _gameTasksIcon->Init(sources);
  // Visibility is settled here and not in UpdateVisual, which touches the dot alone.
  SetShown(std::ranges::any_of(sources, &IEventIconGameController::CanShow));
  return BaseUIController::Show();
}

void BuildEventsListPanel(EventsListPanelController& view, ui::Builder& ui) {
  // Starts hidden, since only Show knows whether a controller has an icon to show.
  const auto icon = ui.Box("QuestsButton").Size(160).At(ui::TopLeft, {theme::Margin, -200}).Hidden();
  icon.Image("kit_knob_dark").Fill();
  const auto picture = icon.Image("mechanic_daily_quests").Named("Icon").Size(116).Around(ui::Center, {0, 6});
  kit::Text(icon, "mechanic_DailyQuest_name", theme::SmallNumber).Size(200, 48).Around(ui::Bottom);
  auto& controller = icon.Add<GameTasksIconController>();
  controller.Bind({.image = picture,
                   .button = kit::Pressable(icon),
                   .notification = kit::Badge(icon).Around(ui::TopRight, {-22, -22}),
                   .windowToOpen = Window::GameTasksWindow});
  view.Bind(controller);
}

}  // namespace bw::UI
