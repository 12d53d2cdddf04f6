/*
 * Draws the daily list and refreshes it once the server clock has passed the configured second of
 * the day. OnAfterInit first brings up the saved list, or draws a new one, and then starts the
 * refresh loop and the two counters. Spending and play time reach the quests through Feed. A draw
 * writes new records, stamps UpdateTime, saves and lets UpdateControllers build the live tasks;
 * that stamp is what later tells whether a refresh is due.
 */
#include "progression/tasks/daily_quests_controller.h"

#include <algorithm>
#include <limits>

#include "engine/async/wait.h"
#include "net/time/server_controller.h"
#include "shell/time/time_utility.h"
#include "shell/util/random_choice.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

using Core::TimeUtility::SecondsInDay;
using Core::TimeUtility::SecondsInMinute;

constexpr int PlayTimeTickSeconds = 10;

// A quest of a type absent here, such as TodayPassWaves, gets no live task, since MakeTask returns
// null for it.
constexpr TaskType DailyKinds[] = {
    TaskType::TodayOpenChests, TaskType::TodayPlayGames,        TaskType::TodayKillEnemies,
    TaskType::TodayUseGold,    TaskType::TodayUpgradeEquipment, TaskType::TodayPassTiles,
    TaskType::TodayWatchAd,    TaskType::TodayCompleteDailies,  TaskType::TodayGameplayTime,
    TaskType::TodayUseGems,
};

class BaseDailyQuestController : public BaseGameTaskController {
 public:
  BaseDailyQuestController(Ptr<GameTaskData> data, Ptr<GameTaskModel> model)
      : BaseGameTaskController(std::move(data), std::move(model), RewardSource::DAILY_QUEST) {}
};

// Counts seconds and shows minutes.
class GameplayTimeDailyQuestController : public BaseDailyQuestController {
 public:
  using BaseDailyQuestController::BaseDailyQuestController;

  // Whole minutes, rounded down: 130 of 600 seconds shows as 2 of 10. Completion still compares
  // raw seconds, so 599 shows as 9 of 10 and cannot be claimed yet.
  TaskProgress GetProgress() const override {
    const auto [seconds, target] = BaseDailyQuestController::GetProgress();
    return {seconds / SecondsInMinute, target / SecondsInMinute};
  }
};

}  // namespace

bool DailyQuestsController::CanCount(TaskType type) { return std::ranges::count(DailyKinds, type) > 0; }

Ptr<BaseGameTaskController> DailyQuestsController::MakeTask(Ptr<GameTaskData> data, Ptr<GameTaskModel> model) const {
  if (!CanCount(model->Type)) return nullptr;
  if (model->Type == TaskType::TodayGameplayTime) return Make<GameplayTimeDailyQuestController>(data, model);
  return Make<BaseDailyQuestController>(data, model);
}

void DailyQuestsController::OnAfterInit() {
  BaseGameTasksController::OnAfterInit();
  RefreshWhenDue();
  CountSpending();
  CountPlayTime();
}

void DailyQuestsController::OnEnable() {
  const bool hasQuests = !SavedList().GameTasks.empty();
  if (hasQuests && CalcTimeToUpdate() > 0) {
    UpdateControllers();
  } else {
    _logger.Log("{}", hasQuests ? "Update by time" : "Update by zero quests");
    UpdateQuests();
  }
}

Task<> DailyQuestsController::RefreshWhenDue() {
  while (true) {
    // UpdateQuests stamps UpdateTime, which turns CalcTimeToUpdate positive again; without that
    // the loop would redraw the list over and over.
    co_await WaitUntil([this] { return CalcTimeToUpdate() <= 0; });
    _logger.Log("Need update {} last update {}", CalcTimeToUpdate(), SavedList().UpdateTime);
    Guarded([this] {
      UpdateQuests();
      UpdateVisual();
    });
  }
}

void DailyQuestsController::CountSpending() {
  using Currency = Core::CurrencyData::Types;
  _userController->User().UserCurrencyData->MoneyAmountChanged.Subscribe(
      *this, [this](Currency type, std::int64_t oldValue, std::int64_t newValue, auto&&...) {
        // Only a drop in the balance counts: 500 to 380 feeds 120. The difference is capped
        // because Feed takes an int.
        if (newValue >= oldValue) return;
        const auto spent =
            static_cast<int>(std::min<std::int64_t>(oldValue - newValue, std::numeric_limits<int>::max()));
        if (type == Currency::Hard) Feed(TaskType::TodayUseGold, spent);
        if (type == Currency::Gems) Feed(TaskType::TodayUseGems, spent);
      });
}

void DailyQuestsController::CountPlayTime() {
  Interval(*this, PlayTimeTickSeconds, [this] {
    Feed(TaskType::TodayGameplayTime, PlayTimeTickSeconds);
    _userController->SaveUserData();
  });
}

std::int64_t DailyQuestsController::CalcTimeToUpdate() const {
  const std::int64_t now = Now();
  // With the refresh at second 3600, a clock at 180000 puts today's refresh at 172800 + 3600 =
  // 176400. A list from 170000 then gives -10000 and is due; one drawn at 180000 gives 176400 +
  // 86400 - 180000 = 82800 seconds to wait.
  const std::int64_t todaysRefresh = now / SecondsInDay * SecondsInDay + Model().RefreshTimeInSeconds;
  if (now < todaysRefresh) return todaysRefresh - now;
  if (SavedList().UpdateTime < todaysRefresh) return SavedList().UpdateTime - now;
  return todaysRefresh + SecondsInDay - now;
}

void DailyQuestsController::UpdateQuests() {
  _logger.Log("UpdateQuests");
  // Drawn before the clear below, because the draw reads the old list to tell which quests were
  // held.
  const std::vector<std::string> ids = DrawQuestIds();

  DailyQuestsData& saved = SavedList();
  saved.IsAnyUpdates = true;
  saved.UpdateTime = Now();
  saved.GameTasks.clear();
  for (const std::string& id : ids) {
    Report("active", id);
    saved.GameTasks.push_back(Make<GameTaskData>(id));
  }
  _userController->SaveUserData();
  UpdateControllers();
}

// Yesterday's quests come back only to fill the list.
std::vector<std::string> DailyQuestsController::DrawQuestIds() const {
  const auto& yesterday = SavedList().GameTasks;
  const auto wanted = static_cast<size_t>(std::max(Model().MaxQuestsToShow, 0));

  std::vector<std::string> ids;
  for (const auto& quest : Model().Tasks) {
    const bool held = std::ranges::any_of(yesterday, [&](const auto& old) { return old->Id == quest->Id; });
    if (!held) ids.push_back(quest->Id);
  }
  // With quests A to E, three wanted and A, B, C held, the first loop takes D and E and this one
  // adds A. Ids gone from the configuration are passed over.
  for (const auto& old : yesterday) {
    if (ids.size() < wanted && GetTaskModel(old->Id)) ids.push_back(old->Id);
  }

  // Shuffling before the cut makes the choice random when there are more new quests than wanted.
  Core::ListExtensions::Shuffle(ids);
  ids.resize(std::min(ids.size(), wanted));
  return ids;
}

void DailyQuestsController::OnTaskCompleted(BaseGameTaskController& task) {
  BaseGameTasksController::OnTaskCompleted(task);
  // The quest that counts claims does not count its own, so claiming it only announces an update.
  if (task.TaskModel->Type == TaskType::TodayCompleteDailies) {
    task.TriggerUpdate();
  } else {
    Feed(TaskType::TodayCompleteDailies, 1);
    _userController->SaveUserData();  // the claim has been saved, and cannot be counted again
  }
}

DailyQuestsData& DailyQuestsController::SavedList() const { return *_userController->User().DailyQuestsData; }

const DailyQuestsModel& DailyQuestsController::Model() const {
  return *_configsController->SystemModel().DailyQuestsModel;
}

std::int64_t DailyQuestsController::Now() const { return _serverController->GetServerTimeInSeconds().ServerLocalTime; }

}  // namespace bw::Game
