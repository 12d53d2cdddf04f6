/*
 * Keeps one saved record per location and quest type, and completes it when the player's progress
 * or a boss kill meets its threshold. Path quests are checked at startup and when the Core scene
 * hides; boss quests are checked through a subscription that lasts while that scene is shown. Both
 * ways end in CompleteQuest, which pays the star and reports it. Star tasks are separate: they
 * compare the star balance with a total, and an entry in QuestsTasksData marks a task as claimed.
 */
#include "progression/star_quests/quests_controller.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "abilities/characters/character_controller.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/mechanic_type.h"
#include "run/level/level_data.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/scenes/start_level_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Currency = Core::CurrencyData::Types;

constexpr const char* StatisticName = "levelcap_event";

// The keys are indexed by the numeric value of the type, so they must stay in the order of
// QuestType. A type added without a key makes at throw.
const char* StatisticKey(QuestType type) {
  constexpr std::array Keys{"win", "beat_boss_5_turns", "hp50"};
  return Keys.at(static_cast<size_t>(type));
}

// Not a number when the record lacks its parameter, so that no comparison with it holds.
float Threshold(const QuestData& quest) {
  const float* value = quest.Parameters.Find(EnumName(quest.Type));
  return value ? *value : std::numeric_limits<float>::quiet_NaN();
}

int CountCompleted(const std::vector<Ptr<QuestData>>& quests) {
  return static_cast<int>(std::ranges::count_if(quests, [](const auto& quest) { return quest->IsCompleted; }));
}

}  // namespace

// Records must exist before the first check, so that quests newly added to the configuration
// complete at once for locations already passed.
void QuestsController::OnInit() {
  CreateMissingQuests();
  UpdateLevelProgressQuests();
  _sceneFlowManager->OnAfterShow.Subscribe(*this, &QuestsController::OnSceneShown);
  _sceneFlowManager->OnHide.Subscribe(*this, &QuestsController::OnSceneHidden);
}

// Adds a record for each configured pair of location and type that has none: 2 locations and 3
// types give 6 records. Existing records keep their completion and the parameters they were made
// with, even if the configuration has changed since.
void QuestsController::CreateMissingQuests() {
  auto& quests = Progress().QuestsData;
  for (int location : QuestSettingsModel().LocationIndexes) {
    for (const QuestModel& model : QuestSettingsModel().QuestModels) {
      const bool exists = std::ranges::any_of(
          quests, [&](const auto& quest) { return quest->LocationIndex == location && quest->Type == model.Type; });
      if (!exists) quests.push_back(Make<QuestData>(location, model.Type, false, model.Parameters));
    }
  }
}

void QuestsController::OnSceneShown(Core::Scene scene) {
  if (scene != Core::Scene::Core) return;
  LevelData& run = *_userController->User().LevelData;
  // Kept after the scene hides, so the path quests completed at that moment still report this run.
  // Quests completed at startup have no run yet and report the default identifier.
  _levelGuid = run.LevelConfig.LevelGuid;
  // The handler holds a reference to this run's data, so the subscription is disposed of when the
  // scene hides. Health is read when the boss count changes, not here.
  _bossWatch = run.BattleContext.BossKilledInRounds.Subscribe(*this, [this, &run](int rounds) {
    const StatTable& stats = run.LevelState.Character->Data().BaseStatsData;
    UpdateBossDefeatAndHpCompleteQuests(
        rounds, stats.at(StatName::CurrentHealth)->Value() / stats.at(StatName::MaxHealth)->Value());
  });
}

void QuestsController::OnSceneHidden(Core::Scene scene) {
  if (scene != Core::Scene::Core) return;
  UpdateLevelProgressQuests();
  _bossWatch.Dispose();
}

// Locations before the frontier complete outright, the frontier itself by the share passed, and
// later ones not at all. With MaxCompletedLocationIndex 2 and MaxPercentPassed 60, location 2
// completes, location 3 completes if its threshold is at most 0.6, and location 4 is skipped.
void QuestsController::UpdateLevelProgressQuests() {
  const auto& models = QuestSettingsModel().QuestModels;
  // Without a configured path quest, saved records of that type are left as they are.
  if (std::ranges::count(models, QuestType::LevelProgress, &QuestModel::Type) == 0) return;

  const int frontier = Progress().MaxCompletedLocationIndex + 1;
  // Percent becomes a share because the thresholds of path quests are shares, from 0 to 1.
  const float sharePassed = static_cast<float>(Progress().MaxPercentPassed) / 100;
  for (const auto& record : Progress().QuestsData) {
    QuestData& quest = *record;
    if (quest.IsCompleted || quest.Type != QuestType::LevelProgress || quest.LocationIndex > frontier) continue;
    if (quest.LocationIndex < frontier || sharePassed >= Threshold(quest)) CompleteQuest(quest);
  }
}

void QuestsController::UpdateBossDefeatAndHpCompleteQuests(int rounds, float healthShare) {
  const int location = Progress().CurrentLocationIndex;
  if (location > Progress().MaxCompletedLocationIndex) return;

  for (const auto& record : Progress().QuestsData) {
    QuestData& quest = *record;
    if (quest.IsCompleted || quest.LocationIndex != location) continue;
    const bool healthy = quest.Type == QuestType::HpComplete && healthShare >= Threshold(quest);
    const bool quick = quest.Type == QuestType::BossDefeatRounds && static_cast<float>(rounds) <= Threshold(quest);
    if (healthy || quick) CompleteQuest(quest);
  }
}

// Callers must skip completed quests, since each call pays another star.
void QuestsController::CompleteQuest(QuestData& quest) {
  // Set before the count below, so the reported number of completed quests includes this one.
  quest.IsCompleted = true;
  Increase(Progress().StarsAnimation);
  _userController->User().UserCurrencyData->Add({Currency::Stars, 1}, std::to_string(quest.LocationIndex),
                                                RewardSource::REWARD_WINDOW, EnumName(quest.Type));

  const auto quests = GetQuestsByLocationIndex(quest.LocationIndex);
  _statistics->SendActionsEvent({.name1 = StatisticName,
                                 .action = "complete_quest",
                                 .uuid1 = _levelGuid.value_or(Core::StatisticEventNullValues::DefaultGuid),
                                 .int1 = quest.LocationIndex,
                                 .int2 = CountCompleted(quests),
                                 .int3 = quests.size(),
                                 .str1 = EnumName(quest.Type)});
}

bool QuestsController::IsShowQuests() const {
  return _userController->User().OpenMechanicsData->Contains(MechanicType::LevelCap);
}

int QuestsController::CompletedQuestsCount() const { return CountCompleted(Progress().QuestsData); }

int QuestsController::TotalQuestsCount() const { return static_cast<int>(Progress().QuestsData.size()); }

const QuestSettingsModel& QuestsController::QuestSettingsModel() const {
  return *_configsController->SystemModel().QuestSettingsModel;
}

// The list is new but its pointers are those of the saved data, so a change to a record changes
// the save.
std::vector<Ptr<QuestData>> QuestsController::GetQuestsByLocationIndex(int locationIndex) const {
  std::vector<Ptr<QuestData>> quests;
  std::ranges::copy_if(Progress().QuestsData, std::back_inserter(quests),
                       [&](const auto& quest) { return quest->LocationIndex == locationIndex; });
  return quests;
}

// Builds a small JSON object of the location's quests, such as
// {"win":1,"beat_boss_5_turns":0,"hp50":0}, in the order of the saved records. A location without
// quests gives an empty string rather than empty braces.
std::string QuestsController::GetStataString(int locationIndex) const {
  std::vector<std::string> members;
  for (const auto& quest : GetQuestsByLocationIndex(locationIndex)) {
    members.push_back(Format(R"("{0}":{1})", StatisticKey(quest->Type), quest->IsCompleted ? 1 : 0));
  }
  return members.empty() ? "" : "{" + Join(members, ",") + "}";
}

bool QuestsController::HasTaskRewardAvailable() const {
  return std::ranges::any_of(QuestSettingsModel().Tasks,
                             [this](const auto& task) { return !IsClaimed(*task) && HasStarsFor(*task); });
}

// An unknown id counts as not available.
bool QuestsController::TaskRewardAvailable(const std::string& taskId) const {
  const auto task = FindTask(taskId);
  return task && !IsClaimed(*task) && HasStarsFor(*task);
}

// Goes by claims, not by stars: a task whose total is reached is still returned until its reward
// is taken. Null means that all are claimed.
Ptr<TaskModel> QuestsController::GetFirstNotCompleteTask() const {
  for (const auto& task : QuestSettingsModel().Tasks) {
    if (!IsClaimed(*task)) return task;
  }
  return nullptr;
}

std::vector<QuestTaskViewModel> QuestsController::GetTasksViewModels() const {
  std::vector<QuestTaskViewModel> rows;
  for (const auto& task : QuestSettingsModel().Tasks) {
    rows.push_back(
        {.Id = task->Id, .IsRewardTaken = IsClaimed(*task), .CanTakeReward = HasStarsFor(*task), .TaskModel = task});
  }
  return rows;
}

// An unknown or already claimed task is ignored silently.
void QuestsController::CompleteTask(const std::string& taskId, bool withWindow) {
  const auto task = FindTask(taskId);
  if (!task || IsClaimed(*task)) return;

  // The claim is recorded before the reward is applied, so a repeated call for the same task
  // returns early. The entry's presence is what IsClaimed tests, not its flag.
  Progress().QuestsTasksData[taskId] = Make<QuestTaskData>(taskId, true);
  task->Reward.SetAdditionalRewardSource(taskId);
  if (withWindow) {
    _rewardController->ApplyRewardWithWindow(task->Reward, RewardSource::STAR_REWARD);
  } else {
    _rewardController->ApplyReward(task->Reward, RewardSource::STAR_REWARD);
  }
}

void QuestsController::ShowQuestsWindow() {
  _statistics->SendActionsEvent(
      {.name1 = StatisticName, .action = "show", .int2 = CompletedQuestsCount(), .int3 = TotalQuestsCount()});
  _viewManager->Show(UI::Window::MetaQuestsWindow);
}

void QuestsController::OnBack() { _statistics->SendActionsEvent({.name1 = StatisticName, .action = "back"}); }

Task<> QuestsController::OnLocationSelected(int locationIndex) {
  const auto quests = GetQuestsByLocationIndex(locationIndex);
  _statistics->SendActionsEvent({.name1 = StatisticName,
                                 .action = "start",
                                 .int1 = locationIndex,
                                 .int2 = CountCompleted(quests),
                                 .int3 = quests.size()});

  _userController->User().LevelStartFromWindow = UI::Window::MetaQuestsWindow;
  _locationController->SetCurrentLocation(locationIndex);
  // OnSceneShown reads the run's level data once the Core scene is up, so loading is awaited
  // before the switch.
  co_await _startLevelController->LoadLevelByIndex(locationIndex);
  co_await _sceneFlowManager->SwitchSceneAsync(Core::Scene::Core);
}

Ptr<TaskModel> QuestsController::FindTask(const std::string& taskId) const {
  for (const auto& task : QuestSettingsModel().Tasks) {
    if (task->Id == taskId) return task;
  }
  return nullptr;
}

bool QuestsController::IsClaimed(const TaskModel& task) const { return Progress().QuestsTasksData.contains(task.Id); }

// Compares the balance with a total and spends nothing: 30 stars satisfy tasks of 10, 20 and 30
// alike.
bool QuestsController::HasStarsFor(const TaskModel& task) const {
  return _userController->User().UserCurrencyData->GetValue(Currency::Stars) >= task.Stars;
}

// Gives mutable access even from const methods, because the data belongs to the user and not to
// this controller.
Core::UserGameData& QuestsController::Progress() const { return *_userController->User().GameData; }

}  // namespace bw::Game
