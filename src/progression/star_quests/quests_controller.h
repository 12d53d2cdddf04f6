// Keeps the star quests of every location: checks the path quests when a run ends and the boss quests when a boss
// falls, pays the stars, and hands out the rewards of the star tasks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "progression/star_quests/quest_records.h"
#include "shell/scenes/scene.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class ISceneFlowManager;
class IUserController;
class StartLevelController;
class StatisticActionsController;
struct UserGameData;
}  // namespace bw::Core
namespace bw::UI {
class IViewManager;
}

namespace bw::Game {

class LocationController;
class RewardController;

struct QuestTaskViewModel {
  std::string Id;
  bool IsRewardTaken = false;
  bool CanTakeReward = false;  // the player has the stars, whether or not the reward is taken
  Ptr<Game::TaskModel> TaskModel;
};

class IQuestsController {
 public:
  virtual ~IQuestsController() = default;

  virtual bool IsShowQuests() const = 0;
  virtual int CompletedQuestsCount() const = 0;
  virtual int TotalQuestsCount() const = 0;
  virtual const Game::QuestSettingsModel& QuestSettingsModel() const = 0;
  virtual std::vector<Ptr<QuestData>> GetQuestsByLocationIndex(int locationIndex) const = 0;
  virtual std::string GetStataString(int locationIndex) const = 0;

  virtual bool HasTaskRewardAvailable() const = 0;
  virtual bool TaskRewardAvailable(const std::string& taskId) const = 0;
  virtual Ptr<TaskModel> GetFirstNotCompleteTask() const = 0;
  virtual std::vector<QuestTaskViewModel> GetTasksViewModels() const = 0;
  // Pays a star task once. Whether the player has the stars is for the caller to check.
  virtual void CompleteTask(const std::string& taskId, bool withWindow) = 0;

  // The window reports back through the last two, so it does not matter how long it waits in the window queue.
  virtual void ShowQuestsWindow() = 0;
  virtual void OnBack() = 0;
  virtual Task<> OnLocationSelected(int locationIndex) = 0;  // the energy has been paid
};

class QuestsController : public Core::BaseController, public IQuestsController {
 public:
  void OnInit() override;

  bool IsShowQuests() const override;
  int CompletedQuestsCount() const override;
  int TotalQuestsCount() const override;
  const Game::QuestSettingsModel& QuestSettingsModel() const override;
  std::vector<Ptr<QuestData>> GetQuestsByLocationIndex(int locationIndex) const override;
  std::string GetStataString(int locationIndex) const override;

  bool HasTaskRewardAvailable() const override;
  bool TaskRewardAvailable(const std::string& taskId) const override;
  Ptr<TaskModel> GetFirstNotCompleteTask() const override;
  std::vector<QuestTaskViewModel> GetTasksViewModels() const override;
  void CompleteTask(const std::string& taskId, bool withWindow) override;

  void ShowQuestsWindow() override;
  void OnBack() override;
  Task<> OnLocationSelected(int locationIndex) override;

  void UpdateLevelProgressQuests();
  // Only a replay counts: the location must have been completed before.
  void UpdateBossDefeatAndHpCompleteQuests(int rounds, float healthShare);

 private:
  void CreateMissingQuests();
  void OnSceneShown(Core::Scene scene);
  void OnSceneHidden(Core::Scene scene);
  void CompleteQuest(QuestData& quest);
  Ptr<TaskModel> FindTask(const std::string& taskId) const;
  bool IsClaimed(const TaskModel& task) const;
  bool HasStarsFor(const TaskModel& task) const;
  Core::UserGameData& Progress() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::StartLevelController> _startLevelController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<UI::IViewManager> _viewManager;
  Inject<LocationController> _locationController;
  Inject<RewardController> _rewardController;
  std::optional<std::string> _levelGuid;  // of the last run
  Subscription _bossWatch;
};

}  // namespace bw::Game
