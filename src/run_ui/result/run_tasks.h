// However a run ends, it counts towards the daily quests and the achievements.
#pragma once

#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"

namespace bw::UI {

inline void CountRunForTasks(Game::DailyQuestsController& dailyQuests, Game::AchievementsController& achievements,
                             int tiles) {
  dailyQuests.Feed(Game::TaskType::TodayPlayGames, 1);
  dailyQuests.Feed(Game::TaskType::TodayPassTiles, tiles);
  achievements.Feed(Game::TaskType::TotalPassTiles, tiles);
}

}  // namespace bw::UI
