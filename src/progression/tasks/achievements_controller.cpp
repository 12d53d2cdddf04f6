/*
 * Keeps the achievements as chains, one per task type, with a single saved record for the current
 * step of each. CheckQuestsData rebuilds the saved list from the configuration, moves claimed
 * records to their next step, saves, and then refreshes the task controllers. It runs again after
 * a task completes. MakeTask supplies the controller for a step, or null for a type that cannot be
 * counted here.
 */
#include "progression/tasks/achievements_controller.h"

#include <algorithm>
#include <map>

#include "state/config/conf_content.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

// MakeTask gives no controller for a type that is absent from this list.
constexpr TaskType AchievementKinds[] = {
    TaskType::TotalKillEnemies,      TaskType::TotalKillBosses,       TaskType::TotalOpenCommonChest,
    TaskType::TotalOpenRareChest,    TaskType::TotalOpenEpicChest,    TaskType::TotalPassWaves,
    TaskType::TotalUpgradeTalents,   TaskType::TotalKillMiniBosses,   TaskType::TotalPassTiles,
    TaskType::TotalUpgradeEquipment, TaskType::TotalGetEpicEquipment,
};

// Fixes the reward source, so that rewards of these tasks are attributed to achievements.
class BaseAchievementController : public BaseGameTaskController {
 public:
  BaseAchievementController(Ptr<GameTaskData> data, Ptr<GameTaskModel> model)
      : BaseGameTaskController(std::move(data), std::move(model), RewardSource::ACHIEVEMENTS) {}
};

// Counts won runs, and is named after the location that so many wins complete.
class PassWavesAchievementController : public BaseAchievementController {
 public:
  using BaseAchievementController::BaseAchievementController;

  std::string GetName() const override {
    const auto& locations = _configurator->Content().Locations;
    // Holds the number between 1 and the count of locations: with 10 locations, a Count of 3 names
    // the third, 0 the first and 12 the tenth. There must be at least one location, or at throws.
    const int number = std::min(std::max(TaskModel->Count, 1), static_cast<int>(locations.size()));
    return Core::Localize(TaskModel->Name, Core::Localize(locations.at(number - 1).NameKey));
  }

 private:
  Inject<Core::IConfigurator> _configurator;
};

}  // namespace

bool AchievementsController::CanCount(TaskType type) { return std::ranges::count(AchievementKinds, type) > 0; }

Ptr<BaseGameTaskController> AchievementsController::MakeTask(Ptr<GameTaskData> data, Ptr<GameTaskModel> model) const {
  if (!CanCount(model->Type)) return nullptr;
  if (model->Type == TaskType::TotalPassWaves) return Make<PassWavesAchievementController>(data, model);
  return Make<BaseAchievementController>(data, model);
}

// Keyed by type, so one record per type survives, the last one if there are several, and the saved
// list comes out in the order of TaskType. Records whose id is no longer configured drop out, and
// a type without a record starts at its first configured task.
void AchievementsController::CheckQuestsData() {
  std::map<TaskType, Ptr<GameTaskData>> chains;
  for (const auto& record : SavedList().GameTasks) {
    if (const auto model = GetTaskModel(record->Id)) chains[model->Type] = record;
  }
  for (const auto& model : Model().Tasks) {
    if (!chains.contains(model->Type)) chains[model->Type] = Make<GameTaskData>(model->Id);
  }

  // The map holds its own pointers to the records, so they outlive the clearing.
  SavedList().GameTasks.clear();
  for (const auto& [type, record] : chains) SavedList().GameTasks.push_back(Advance(record));
  _userController->SaveUserData();
  UpdateControllers();
}

// Moves on by one step at most. An unclaimed record, or a claimed one at the end of its chain, is
// returned unchanged.
Ptr<GameTaskData> AchievementsController::Advance(const Ptr<GameTaskData>& record) const {
  const auto next = record->IsRewardClaimed ? GetNextTaskInGroup(record->Id) : nullptr;
  if (!next) return record;

  auto successor = Make<GameTaskData>(next->Id);
  // A cumulative successor continues the count: after a step finished at 50, a next step of 100
  // starts at 50.
  if (next->Cumulative) successor->Progress = record->Progress;
  return successor;
}

// The next step is the first later task of the same type, so configured order is chain order and
// other types may lie between. An unknown id or the last step gives null.
Ptr<GameTaskModel> AchievementsController::GetNextTaskInGroup(const std::string& completedTaskId) const {
  Ptr<GameTaskModel> completed;
  for (const auto& model : Model().Tasks) {
    // Tested before the id below, or the completed task would be returned as its own successor.
    if (completed && model->Type == completed->Type) return model;
    if (model->Id == completedTaskId) completed = model;
  }
  return nullptr;
}

void AchievementsController::OnTaskCompleted(BaseGameTaskController& task) {
  BaseGameTasksController::OnTaskCompleted(task);
  CheckQuestsData();
  UpdateVisual();  // carried progress may have completed the next task already
}

GameTasksData& AchievementsController::SavedList() const { return *_userController->User().AchievementsData; }

const AchievementsModel& AchievementsController::Model() const {
  return *_configsController->SystemModel().AchievementsModel;
}

}  // namespace bw::Game
