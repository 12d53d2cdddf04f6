// Star quests are the challenges of each location. Every one pays a star, and star tasks reward star totals.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/ordered_map.h"

namespace bw::Game {

BW_ENUM(QuestType, LevelProgress, BossDefeatRounds, HpComplete);

struct QuestModel {
  QuestType Type = QuestType::LevelProgress;
  std::string DescriptionKey;
  OrderedMap<std::string, float> Parameters;  // the threshold lies under the type's name

  BW_RECORD(Type, DescriptionKey, Parameters);
};

struct TaskModel {
  std::string Id;
  int Stars = 0;  // a total to reach, not a price
  RewardModel Reward;

  BW_RECORD(Id, Stars, Reward);
};

struct QuestSettingsModel {
  std::vector<int> LocationIndexes;
  std::vector<QuestModel> QuestModels;
  std::vector<Ptr<TaskModel>> Tasks;

  BW_RECORD(LocationIndexes, QuestModels, Tasks);
};

struct QuestData {
  int LocationIndex = 0;
  QuestType Type = QuestType::LevelProgress;
  bool IsCompleted = false;
  OrderedMap<std::string, float> Parameters;  // copied when the record was made

  BW_RECORD(LocationIndex, Type, IsCompleted, Parameters);
};

struct QuestTaskData {
  std::string Id;
  bool IsRewardTaken = false;

  BW_RECORD(Id, IsRewardTaken);
};

}  // namespace bw::Game
