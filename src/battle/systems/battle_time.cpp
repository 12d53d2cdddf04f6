/*
 * Converts fight time to engine time, polling once a frame while the multiplier is not above 0.
 */
#include "battle/systems/battle_time.h"

#include "engine/async/wait.h"
#include "run/level/level_data.h"

namespace bw::Game {

Task<float> RunningSpeed(Scope&, LevelData& levelData) {
  while (levelData.TimeConfig.TimeMultiplier() <= 0) co_await NextFrame();
  co_return levelData.TimeConfig.TimeMultiplier();
}

Task<> BattleDelay(Scope& scope, LevelData& levelData, float seconds) {
  // Speed is read once: 3 seconds at speed 2 take 1.5, whatever follows.
  co_await Delay(seconds / co_await RunningSpeed(scope, levelData));
}

}  // namespace bw::Game
