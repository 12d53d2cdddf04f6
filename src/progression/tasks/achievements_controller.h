// The lifetime tasks. They form one chain for each type, and the player holds exactly one task of every chain:
// claiming it brings up the next, and the last one stays.
#pragma once

#include "progression/tasks/game_tasks_controller.h"

namespace bw::Game {

class AchievementsController : public BaseGameTasksController {
 public:
  static bool CanCount(TaskType type);

  std::string_view CheckerName() const override { return "AchievementsController"; }
  UI::UiPanel IconPanel() const override { return UI::UiPanel::AchievementsIcon; }

  // Starts new chains, moves claimed ones on and drops records that the configuration no longer knows.
  void CheckQuestsData();
  Ptr<GameTaskModel> GetNextTaskInGroup(const std::string& completedTaskId) const;

 private:
  const char* StatisticName() const override { return "achievement"; }
  GameTasksData& SavedList() const override;
  Ptr<GameTaskModel> GetTaskModel(const std::string& id) const override { return Model().GetTaskById(id); }
  Ptr<BaseGameTaskController> MakeTask(Ptr<GameTaskData> data, Ptr<GameTaskModel> model) const override;
  void OnEnable() override { CheckQuestsData(); }
  void OnTaskCompleted(BaseGameTaskController& task) override;

  Ptr<GameTaskData> Advance(const Ptr<GameTaskData>& record) const;
  const AchievementsModel& Model() const;
};

}  // namespace bw::Game
