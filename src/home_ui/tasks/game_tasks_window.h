// The daily quests and the achievements, a tab each. A red dot on a tab says that it has something to claim.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "ui/kit/kit.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class StatisticActionsController;
}

namespace bw::Game {
class AchievementsController;
class DailyQuestsController;
class MechanicInfoWindowService;
}  // namespace bw::Game

namespace bw::UI {

class IViewManager;

// The values serve as tab indexes and their names go into statistics, so reordering or renaming
// them changes more than this type.
BW_ENUM(GameTasksTab, DailyQuests, Achievements);

class GameTasksWindowController final : public BaseUIControllerOf<GameTasksTab> {
 public:
  using Tab = GameTasksTab;

  struct Parts {
    Ref<kit::TabsView> tabs;
    // The page nodes, which also carry the list components.
    Ref<Node> dailyQuestsWindow, achievementsWindow;
    Ref<Node> dailyQuestsTabNotification, achievementsTabNotification;
    Ref<ui::Button> closeButton, infoButton;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Opens on the tab held in Argument and refreshes the badges.
  Task<> Show() override;

 private:
  void PrepareLinks() override;
  // For taps: reports to statistics, then switches.
  void ChangeTab(Tab tab);
  // Switches without reporting; Show uses it directly.
  void ShowTabObjects(Tab tab);
  // Reads both controllers afresh, so it can be repeated freely once the parts are bound.
  void UpdateNotifications();

  Inject<IViewManager> _viewManager;
  Inject<Game::DailyQuestsController> _dailyQuestsController;
  Inject<Game::AchievementsController> _achievementsController;
  Inject<Game::MechanicInfoWindowService> _infoService;
  Inject<Core::StatisticActionsController> _statistics;

  Parts _parts;
};

void BuildGameTasksWindow(GameTasksWindowController& view, ui::Builder& ui);

}  // namespace bw::UI
