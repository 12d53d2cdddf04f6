// One live daily quest or achievement: its progress, its completion and the claim of its reward.
#pragma once

#include <memory>
#include <string>

#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "home_ui/tabs/meta_tabs.h"
#include "progression/tasks/task_records.h"

namespace bw::UI {
class IViewManager;
}

namespace bw::Game {

class RewardController;

struct TaskProgress {
  int Current = 0;  // never above the target
  int Target = 0;

  bool operator==(const TaskProgress&) const = default;
};

class BaseGameTaskController : public std::enable_shared_from_this<BaseGameTaskController> {
 public:
  BaseGameTaskController(Ptr<GameTaskData> data, Ptr<GameTaskModel> model, RewardSource rewardSource);
  virtual ~BaseGameTaskController() = default;

  void Apply(int count);
  void CheckProgress() const;
  void TriggerUpdate() const { OnUpdate(); }

  // Claims the reward of a completed task, once.
  void Complete();
  // Sends the player back to the home screen, to go and play.
  void OnInProgressClicked();

  bool IsCompleted() const { return TaskData->Progress >= TaskModel->Count; }
  bool IsRewardClaimed() const { return TaskData->IsRewardClaimed; }
  bool CanClaim() const { return IsCompleted() && !IsRewardClaimed(); }
  virtual TaskProgress GetProgress() const;

  const std::string& GetId() const { return TaskModel->Id; }
  const RewardModel& GetReward() const { return *TaskData->Reward; }
  UI::MetaTabs HintTab() const { return UI::MetaTabs::Home; }
  // In the language of the moment.
  virtual std::string GetName() const;

  const Ptr<GameTaskData> TaskData;  // the saved record itself
  const Ptr<GameTaskModel> TaskModel;

  Event<> OnCompleted;     // the reward was claimed
  Event<> OnFullProgress;  // the target has just been reached
  Event<> OnUpdate;

 private:
  Inject<RewardController> _rewardController;
  Inject<UI::IViewManager> _viewManager;
  RewardSource _rewardSource;
};

}  // namespace bw::Game
