// Daily quests and achievements are two lists of game tasks: a count to reach and a reward to claim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/ordered_map.h"

namespace bw::Game {

BW_ENUM(TaskType, None, TotalKillEnemies, TotalKillBosses, TotalOpenCommonChest, TotalOpenRareChest, TotalOpenEpicChest,
        TotalPassWaves, TotalUnlockChapter, TotalUpgradeTalents, TotalUpgradeToys, TotalToysNumber, TotalLevelCompleted,
        TotalKillMiniBosses, TotalPassTiles, TotalUpgradeEquipment, TotalGetEpicEquipment, TodayOpenChests,
        TodayLevelUpTalent, TodayPlayGames, TodayKillEnemies, TodayPassWaves, TodayOnlineTime, TodayUseGold,
        TodayClearMissions, TodayUpgradeEquipment, TodayPassTiles, TodayWatchAd, TodayCompleteDailies,
        TodayGameplayTime, TodayUseGems);

struct GameTaskModel {
  std::string Id;
  TaskType Type = TaskType::None;
  int Count = 0;
  RewardModel Reward;
  bool Cumulative = false;  // an achievement that starts from the progress of the one before it
  std::string Name;         // a term with one argument
  int Priority = 0;

  BW_RECORD(Id, Type, Count, Reward, Cumulative, Name, Priority);
};

struct GameTasksModel {
  std::vector<Ptr<GameTaskModel>> Tasks;
  int CompletedLocationIndex = 0;
  int CompletedTileIndex = 0;

  Ptr<GameTaskModel> GetTaskById(const std::string& id) const;

  // Indexes the tasks. Two of one id make the file fail to load.
  void AfterRead();

  BW_RECORD(Tasks, CompletedLocationIndex, CompletedTileIndex);

 private:
  OrderedMap<std::string, Ptr<GameTaskModel>> _tasksById;
};

// The tasks of one type, in file order, are a chain: claiming one brings up the next.
struct AchievementsModel : GameTasksModel {};

struct DailyQuestsModel : GameTasksModel {
  std::int64_t RefreshTimeInSeconds = 0;  // the second of the day at which a new list is drawn
  std::int64_t SecondsToUpdateQuests = 0;
  int MaxQuestsToShow = 0;

  BW_RECORD(Inherit<GameTasksModel>(this), RefreshTimeInSeconds, SecondsToUpdateQuests, MaxQuestsToShow);
};

struct GameTaskData {
  GameTaskData() = default;
  explicit GameTaskData(std::string id) : Id(std::move(id)) {}

  std::string Id;
  int Progress = 0;  // goes on past the target
  bool IsRewardClaimed = false;
  bool CheckProgressAtCreate = false;
  Ptr<RewardModel> Reward;  // as promised when the task appeared, whatever the configuration says since

  BW_RECORD(Id, Progress, IsRewardClaimed, CheckProgressAtCreate, Reward);
};

struct GameTasksData {
  bool IsAnyUpdates = false;
  std::vector<Ptr<GameTaskData>> GameTasks;

  BW_RECORD(IsAnyUpdates, GameTasks);
};

struct DailyQuestsData : GameTasksData {
  std::int64_t UpdateTime = -1;  // the server local second of the last refresh

  BW_RECORD(Inherit<GameTasksData>(this), With<OrNone>("UpdateTime", UpdateTime));
};

}  // namespace bw::Game
