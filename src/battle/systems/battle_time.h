// Waits that run on the engine's clock but shorten with the speed of the fight.
#pragma once

#include "engine/async/task.h"

namespace bw::Game {

struct LevelData;

// The run's speed multiplier, once it is above 0: a menu holds it at 0, and nothing can be divided by that.
Task<float> RunningSpeed(Scope& scope, LevelData& levelData);

// That many seconds, divided by the running speed.
Task<> BattleDelay(Scope& scope, LevelData& levelData, float seconds);

}  // namespace bw::Game
