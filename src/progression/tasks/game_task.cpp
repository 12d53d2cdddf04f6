/*
 * Carries a task from counting to claim: Apply adds progress and announces the moment the target
 * is reached, and Complete grants the reward and raises OnCompleted. Progress and the claimed flag
 * live in the saved record.
 */
#include "progression/tasks/game_task.h"

#include <algorithm>

#include "economy/rewards/reward_controller.h"
#include "engine/core/math.h"
#include "state/locale/localization.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

BaseGameTaskController::BaseGameTaskController(Ptr<GameTaskData> data, Ptr<GameTaskModel> model,
                                               RewardSource rewardSource)
    : TaskData(std::move(data)), TaskModel(std::move(model)), _rewardSource(rewardSource) {
  if (!TaskData->Reward) TaskData->Reward = Make<RewardModel>(TaskModel->Reward);
}

void BaseGameTaskController::Apply(int count) {
  // Announced on the crossing alone: 8 + 5 against a target of 10 fires, and the next call,
  // starting from 13, does not.
  const bool wasCompleted = IsCompleted();
  Increase(TaskData->Progress, std::max(count, 0));
  if (!wasCompleted && IsCompleted()) OnFullProgress();
  OnUpdate();
}

void BaseGameTaskController::CheckProgress() const {
  // For a record already at its target when the task is built, where Apply would see no crossing.
  if (CanClaim()) OnFullProgress();
}

void BaseGameTaskController::Complete() {
  if (!CanClaim()) return;
  const auto keepAlive = shared_from_this();  // the list replaces a claimed achievement at once

  // Set before the grant, so that a second Complete reached from inside it fails CanClaim.
  TaskData->IsRewardClaimed = true;
  TaskData->Reward->SetAdditionalRewardSource(GetId());
  _rewardController->ApplyRewardWithWindow(*TaskData->Reward, _rewardSource);
  _rewardController->ReleaseReward(_rewardSource);
  OnCompleted();
  TaskData->CheckProgressAtCreate = true;
}

void BaseGameTaskController::OnInProgressClicked() { _viewManager->HideActiveWindow(); }

TaskProgress BaseGameTaskController::GetProgress() const {
  return {std::min(TaskData->Progress, TaskModel->Count), TaskModel->Count};
}

std::string BaseGameTaskController::GetName() const { return Core::Localize(TaskModel->Name, GetProgress().Target); }

}  // namespace bw::Game
