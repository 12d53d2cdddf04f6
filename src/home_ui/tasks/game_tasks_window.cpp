/*
 * Builds the quests window and switches it between its two pages. BuildGameTasksWindow lays out
 * the nodes and binds them, PrepareLinks connects the buttons and both task controllers, and Show
 * picks the page from Argument. Both Show and a tap go through ShowTabObjects, so the selected tab
 * and the visible page change together. The lists on the pages fill themselves; the window reads
 * the task controllers just for the tab badges.
 */
#include "home_ui/tasks/game_tasks_window.h"

#include "engine/core/enum.h"
#include "home_ui/side_page.h"
#include "home_ui/tasks/game_task_lists.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

void BuildTaskRow(GameTaskWindowElement& view, ui::Builder& ui) {
  ui.AsRow({.gap = 20, .padding = {26, 22, 26, 32}})
      .Background(kit::SpriteOf(kit::Surface::Card))
      .Height(236)
      .GrowAcross();
  const auto prize = ui.Column();
  kit::Text(prize, "dailyQuest_reward_text", theme::Caption.Wrapped(false)).Height(42);
  const auto rewards = prize.Row({.gap = 8}).Named("Rewards");
  const auto words = ui.Column({.gap = theme::SmallGap}).Grow();
  const auto name = words.Label("", theme::Heading.Sized(42).Aligned(ui::Left)).Height(84);
  // Used twice: as the slider, and through its "Value" child as the progress label.
  const auto bar = kit::Bar(words, theme::Lime, 52);
  // Both buttons are placed in this one box, and the row's UpdateVisual turns each on or off by
  // the task's state.
  const auto action = ui.Box("Action").Size(250, 136);
  const auto shade = ui.Image("kit_round").Named("Done").Fill(6).Tint(theme::DeepNight.WithAlpha(0.45f));
  view.Bind({
      .name = name,
      .progressText = bar.Find("Value"),
      .slider = bar,
      .claimButton = kit::Button(action, "dailyQuest_claim_button").Named("Claim").MinSize(0, 0).Width(250),
      .inProgressButton = kit::Button(action, "dailyQuest_go_button", kit::Blue).Named("Go").MinSize(0, 0).Width(250),
      .rewardsParent = rewards,
      .disabledObj = shade,
      .doneCheckmark = ui.Image("icon_tick").Size(120).Around(ui::Right, {-150, 4}),
      .reward = {.size = 140},
  });
}

// The scroll's content becomes the parent of the rows. BuildTaskRow is passed on as a template, so
// a row is made when the list instantiates one, not here.
void AddList(BaseGameTaskWindowController& list, ui::Builder tab) {
  list.Bind(tab.Scroll({.gap = 16, .align = ui::Top}).Content(), ui::Template("Task", BuildTaskRow));
}

}  // namespace

void GameTasksWindowController::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.closeButton->Clicked.Subscribe(*this, [this] { _viewManager->Hide(Window::GameTasksWindow); });
  _parts.infoButton->Clicked.Subscribe(*this, [this] { _infoService->ShowPage(Game::MechanicType::DailyQuest); });
  SetPages({_parts.dailyQuestsWindow, _parts.achievementsWindow});
  // The enum value doubles as the tab's index, DailyQuests 0 and Achievements 1, so the enum must
  // keep the order of the captions given to kit::Tabs.
  for (const Tab tab : EnumValues<Tab>()) {
    _parts.tabs->Tab(static_cast<int>(tab)).Clicked.Subscribe(*this, [this, tab] { ChangeTab(tab); });
  }
  const auto follow = [this](Game::BaseGameTasksController& list) {
    list.TasksUpdated.Subscribe(*this, &GameTasksWindowController::UpdateNotifications);
    list.UpdateVisual.Subscribe(*this, &GameTasksWindowController::UpdateNotifications);
  };
  follow(*_dailyQuestsController);
  follow(*_achievementsController);
}

Task<> GameTasksWindowController::Show() {
  PutUnderTopBar(*this);
  // Calls ShowTabObjects and not ChangeTab, so opening the window sends no tab statistics.
  ShowTabObjects(Argument);
  UpdateNotifications();
  return BaseUIController::Show();
}

void GameTasksWindowController::ChangeTab(Tab tab) {
  // One tap sends two events, "tap" and then "show". The current tab is not checked, so tapping it
  // again sends both again.
  for (const char* action : {"tap", "show"}) {
    _statistics->SendActionsEvent({.name1 = "window", .action = action, .name2 = "quests", .name3 = EnumName(tab)});
  }
  ShowTabObjects(tab);
}

void GameTasksWindowController::ShowTabObjects(Tab tab) {
  _parts.tabs->Select(static_cast<int>(tab));
  ShowPage(tab == Tab::DailyQuests ? _parts.dailyQuestsWindow : _parts.achievementsWindow);
}

void GameTasksWindowController::UpdateNotifications() {
  SetActive(_parts.dailyQuestsTabNotification, _dailyQuestsController->IsNotificationActive());
  SetActive(_parts.achievementsTabNotification, _achievementsController->IsNotificationActive());
}

void BuildGameTasksWindow(GameTasksWindowController& view, ui::Builder& ui) {
  // Goes first because the "Back" and "Info" buttons bound at the end are looked up by name in
  // what is already built.
  const auto page = SidePage(ui, "mechanic_DailyQuest_name");
  const auto tabs = kit::Tabs(page, {"dailyQuest_tab", "achievements_tab"});

  const auto daily = page.Column({.gap = theme::SmallGap}).Named("DailyQuests").Grow();
  const auto clock = daily.Row({.gap = theme::SmallGap}).Height(64);
  clock.Image("icon_clock").Size(56);
  // The list component sits on the page node itself, so it starts when its page is first shown.
  // The timer label is its constructor argument and therefore has to be made before it.
  AddList(daily.Add<DailyQuestsWindowController>(clock.Label("", theme::LightBody.Wrapped(false)).Named("Timer")),
          daily);

  const auto achievements = page.Column().Named("Achievements").Grow();
  AddList(achievements.Add<AchievementsWindowController>(), achievements);

  view.Bind({.tabs = tabs,
             .dailyQuestsWindow = daily,
             .achievementsWindow = achievements,
             .dailyQuestsTabNotification = kit::Badge(tabs.Find("dailyQuest_tab")),
             .achievementsTabNotification = kit::Badge(tabs.Find("achievements_tab")),
             .closeButton = ui.Find("Back"),
             .infoButton = ui.Find("Info")});
}

}  // namespace bw::UI
