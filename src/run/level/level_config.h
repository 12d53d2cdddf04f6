// What a level file says: the names of the templates and data files that a run on it is built from.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/record.h"
#include "state/resources/resource_group.h"

namespace bw::Game {

struct LevelConfig {
  // Both are set anew when a run starts. The identifier ties the run's statistics together.
  std::string LevelGuid;
  int64_t StartTime = 0;

  Core::ResourceGroup ResourceGroup{};
  // The template of the board, in that group.
  std::string FieldName;
  // The templates of the cells, in the group "fields".
  std::string EnemyChip, MiniBossChip, BossChip, ChangeStatsChip, ChoiceEventChip, HealEventChip, MiniGameChip,
      StartChip, ElixirChip;
  std::string PlayerPinViewName;
  // The seven model files.
  std::string FieldConfig, EnemiesConfig, ChangeStatsConfig, ChoiceEventsConfig, MiniGamesConfig, ElixirBundlesConfig,
      ElixirsConfig;

  BW_RECORD(LevelGuid, StartTime, ResourceGroup, FieldName, EnemyChip, MiniBossChip, BossChip, ChangeStatsChip,
            ChoiceEventChip, HealEventChip, MiniGameChip, StartChip, ElixirChip, FieldConfig, PlayerPinViewName,
            EnemiesConfig, ChangeStatsConfig, ChoiceEventsConfig, MiniGamesConfig, ElixirBundlesConfig, ElixirsConfig);
};

}  // namespace bw::Game
