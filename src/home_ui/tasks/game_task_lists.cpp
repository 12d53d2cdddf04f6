/*
 * Fills the quest and achievement lists with one row per active task. A list rebuilds its rows
 * when its controller reports TasksUpdated, and just re-sorts them when a single task changes.
 * Rows redraw themselves from their task and keep no copy of its progress. The two concrete lists
 * differ in the controller they supply, and the daily one also runs a countdown.
 */
#include "home_ui/tasks/game_task_lists.h"

#include <algorithm>

#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/tasks/game_tasks_controller.h"
#include "shell/time/time_utility.h"
#include "shell/util/numbers.h"
#include "state/locale/locale_controller.h"
#include "state/locale/localization.h"

namespace bw::UI {

using Core::DigitExtensions::FormatNumber;

void GameTaskWindowElement::Init(Ptr<Game::BaseGameTaskController> task) {
  _gameTaskController = task;
  GetNode().SetName(task->GetId());
  for (const auto& reward : task->GetReward().rewards) AddRewardTile(*_parts.rewardsParent, reward, _parts.reward);

  task->OnUpdate.Subscribe(*this, &GameTaskWindowElement::UpdateVisual);
  _localeController->OnLocaleChanged.Subscribe(*this, &GameTaskWindowElement::UpdateVisual);
  _parts.claimButton->Clicked.Subscribe(*this, &GameTaskWindowElement::Claim);
  _parts.inProgressButton->Clicked.Subscribe(*this, [this] { _gameTaskController->OnInProgressClicked(); });
  UpdateVisual();
}

void GameTaskWindowElement::Claim() {
  _gameTaskController->Complete();
  UpdateVisual();
}

void GameTaskWindowElement::UpdateVisual() {
  const Game::BaseGameTaskController& task = *_gameTaskController;
  _parts.name->SetText(task.GetName());
  const auto [current, target] = task.GetProgress();
  const Core::DigitExtensions::OfMaximum progress(static_cast<float>(current), static_cast<float>(target));
  _parts.progressText->SetText(progress.Text("/"));
  _parts.slider->SetValue(progress.Share());

  // A task under way shows the go button and slider; a completed one loses the go button and, if
  // CanClaim allows, has the claim button; a claimed one swaps the slider for the shade and tick.
  const bool isDone = task.IsCompleted() && task.IsRewardClaimed();
  SetActive(_parts.inProgressButton, !task.IsCompleted());
  SetActive(_parts.claimButton, task.CanClaim());
  SetActive(_parts.disabledObj, isDone);
  SetActive(_parts.doneCheckmark, isDone);
  SetActive(_parts.slider, !isDone);
}

void BaseGameTaskWindowController::Bind(Ref<Node> elementsParent, Prefab element) {
  _elementsParent = std::move(elementsParent);
  _element = std::move(element);
}

void BaseGameTaskWindowController::OnStart() {
  GetController().MainWindowOpened();
  GetController().TasksUpdated.Subscribe(*this, &BaseGameTaskWindowController::UpdateTasks);
  UpdateTasks();
}

void BaseGameTaskWindowController::UpdateTasks() {
  // The exchange empties _elements before new rows are added, and hiding a row first takes it out
  // of sight no matter when Destroy takes effect.
  for (const auto& row : std::exchange(_elements, {})) {
    SetActive(row, false);
    row->GetNode().Destroy();
  }
  for (const auto& task : GetController().GetActiveControllers()) {
    auto& row = _element.Instantiate<GameTaskWindowElement>(*_elementsParent);
    row.Init(task);
    task->OnUpdate.Subscribe(row, [this] { UpdateSorting(); });
    _elements.push_back(row);
  }
}

void BaseGameTaskWindowController::UpdateSorting() {
  const auto tasks = GetController().GetActiveControllers();
  // The sort key is the task's position in the controller's list: with tasks B, A, C, rows A, B, C
  // become B, A, C. A row whose task is no longer listed gets the end iterator and sorts last.
  std::ranges::stable_sort(_elements, {}, [&](const auto& row) { return std::ranges::find(tasks, row->Controller()); });
  // Moving each row to the end in turn leaves the siblings in exactly the sorted order.
  for (const auto& row : _elements) row->GetNode().SetAsLastSibling();
}

Game::IGameTaskController& DailyQuestsWindowController::GetController() const { return *_controller; }

void DailyQuestsWindowController::OnUpdate() {
  namespace TimeUtility = Core::TimeUtility;
  const int64_t seconds = _controller->CalcTimeToUpdate();
  // A negative time hides the timer, while zero still shows. The formatter takes milliseconds, so
  // 90 seconds goes in as 90000.
  SetActive(_nextUpdateTimer, seconds >= 0);
  _nextUpdateTimer->SetText(Localize("dailyQuest_refresh_text") + " " +
                            TimeUtility::FormatMillisecondsToHoursMinSec(seconds * TimeUtility::MillisecondsInSecond));
}

Game::IGameTaskController& AchievementsWindowController::GetController() const { return *_controller; }

}  // namespace bw::UI
