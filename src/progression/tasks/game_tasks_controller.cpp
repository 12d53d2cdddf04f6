/*
 * Turns saved records into live tasks and carries counts and claims between gameplay and those
 * tasks. The first Enable runs the derived OnEnable, and UpdateControllers matches live tasks to
 * records, creating what is new. Feed finds a task by type and applies the amount; the task's
 * events come back here to update the visuals and report to analytics. The list itself stays in
 * saved order, and display order is worked out on a copy.
 */
#include "progression/tasks/game_tasks_controller.h"

#include <algorithm>

#include "progression/mechanics/mechanic_type.h"
#include "services/analytics/statistic_actions_controller.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

std::pair<int, float> DisplayOrder(const Ptr<BaseGameTaskController>& task) {
  const int priority = task->TaskModel->Priority;
  if (task->IsCompleted()) return {priority, task->IsRewardClaimed() ? 1.f : -1.f};
  const auto [current, target] = task->GetProgress();
  // Smaller sorts first: claimable gives -1, 3 of 10 gives -0.3, claimed gives 1. The target is 0
  // for a play-time quest of under a minute, hence the check before dividing.
  return {priority, target > 0 ? -static_cast<float>(current) / static_cast<float>(target) : 0.f};
}

}  // namespace

void BaseGameTasksController::OnAfterInit() {
  Enable();
  _eventsIconsManager->Add(*this);
}

void BaseGameTasksController::Enable() {
  // The flag is set before OnEnable runs, so a nested call does not build the list twice.
  if (!std::exchange(_isEnabled, true)) OnEnable();
}

bool BaseGameTasksController::TryEnable() {
  Enable();
  return true;
}

void BaseGameTasksController::OnAfterSceneShow(Core::Scene scene) {
  if (scene == Core::Scene::Meta) Enable();
}

void BaseGameTasksController::Feed(TaskType type, int amount) {
  if (const auto task = GetControllerByType(type)) task->Apply(amount);
}

Ptr<BaseGameTaskController> BaseGameTasksController::GetControllerByType(TaskType type) const {
  const auto task = std::ranges::find(_controllers, type, [](const auto& live) { return live->TaskModel->Type; });
  return task == _controllers.end() ? nullptr : *task;
}

void BaseGameTasksController::CompleteActiveQuests() {
  for (const auto& task : GetActiveControllers()) {
    // Works on the raw record, since GetProgress may be in minutes: 130 of 600 seconds needs 470
    // more.
    if (!task->IsCompleted()) task->Apply(task->TaskModel->Count - task->TaskData->Progress);
  }
}

std::vector<Ptr<BaseGameTaskController>> BaseGameTasksController::GetActiveControllers() const {
  auto tasks = _controllers;
  std::ranges::stable_sort(tasks, {}, DisplayOrder);
  return tasks;
}

bool BaseGameTasksController::IsActive() const {
  return _userController->User().OpenMechanicsData->Contains(MechanicType::DailyQuest);
}

bool BaseGameTasksController::IsNotificationActive() const {
  return std::ranges::any_of(_controllers, [](const auto& task) { return task->CanClaim(); });
}

void BaseGameTasksController::OnTaskCompleted(BaseGameTaskController& task) {
  UpdateVisual();
  Report("get_reward", task.GetId());
  SavedList().IsAnyUpdates = true;
}

void BaseGameTasksController::UpdateControllers() {
  std::vector<Ptr<BaseGameTaskController>> tasks;
  for (const auto& data : SavedList().GameTasks) {
    // Compared by record and not by id, so a quest drawn again under the same id gets a new task.
    const auto live = std::ranges::find(_controllers, data, [](const auto& task) { return task->TaskData; });
    if (auto task = live != _controllers.end() ? *live : CreateController(data)) tasks.push_back(std::move(task));
  }

  _controllers = std::move(tasks);
  TasksUpdated();
}

Ptr<BaseGameTaskController> BaseGameTasksController::CreateController(const Ptr<GameTaskData>& data) {
  const auto model = GetTaskModel(data->Id);
  const auto task = model ? MakeTask(data, model) : nullptr;
  if (!task) return nullptr;

  // A plain reference, because a shared pointer held by the task's own event would keep the task
  // alive for ever.
  task->OnCompleted.Subscribe(*this, [this, &claimed = *task] { OnTaskCompleted(claimed); });
  task->OnFullProgress.Subscribe(*this, [this, id = model->Id] {
    UpdateVisual();
    Report("complete", id);
  });
  // Comes after the subscriptions, or the completion raised here would go unheard. The exchange
  // clears the flag, so a rebuilt task does not announce it again.
  if (std::exchange(data->CheckProgressAtCreate, false)) task->CheckProgress();
  return task;
}

void BaseGameTasksController::Report(const char* action, const std::string& taskId) {
  _statistics->SendActionsEvent({.name1 = "quest", .action = action, .name2 = StatisticName(), .str2 = taskId});
}

}  // namespace bw::Game
