// The list of quests that is drawn anew at a set second of each day, preferring quests not held the day before.
// It counts spending and play time itself; everything else is fed to it from where it happens.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "progression/tasks/game_tasks_controller.h"
#include "shell/logging/logger.h"

namespace bw::Core {
class IServerController;
}

namespace bw::Game {

class DailyQuestsController : public BaseGameTasksController {
 public:
  static bool CanCount(TaskType type);

  void OnAfterInit() override;
  std::string_view CheckerName() const override { return "DailyQuestsController"; }
  UI::UiPanel IconPanel() const override { return UI::UiPanel::DailyQuestsIcon; }

  // Zero or less means that a refresh is due.
  std::int64_t CalcTimeToUpdate() const;
  // Draws a new list now. Unclaimed rewards are lost.
  void UpdateQuests();

 private:
  const char* StatisticName() const override { return "daily"; }
  DailyQuestsData& SavedList() const override;
  Ptr<GameTaskModel> GetTaskModel(const std::string& id) const override { return Model().GetTaskById(id); }
  Ptr<BaseGameTaskController> MakeTask(Ptr<GameTaskData> data, Ptr<GameTaskModel> model) const override;
  void OnEnable() override;
  void OnTaskCompleted(BaseGameTaskController& task) override;

  Task<> RefreshWhenDue();
  void CountSpending();
  void CountPlayTime();
  std::vector<std::string> DrawQuestIds() const;
  const DailyQuestsModel& Model() const;
  std::int64_t Now() const;

  Inject<Core::IServerController> _serverController;
  Core::TypedLogger<DailyQuestsController> _logger;
};

}  // namespace bw::Game
