// What follows a hit that kills an enemy: at once, its death is announced and counted and it leaves the fight; after
// its death animation, its view goes back to the pool and its reward is due. A dead hero is the battle machine's
// affair.
#pragma once

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "run/level/level_data.h"

namespace bw::Game {

class AchievementsController;
class DailyQuestsController;
class PoolManager;

class EnemyDeaths : public Scoped {
 public:
  EnemyDeaths(Scope& owner, LevelData& levelData, PoolManager& poolManager);

 private:
  void OnHitSettled(const Ptr<DamageData>& request);
  void CountKill(BattleEnemyType type);
  Task<> CarryAway(Ptr<EnemyCharacterController> enemy);

  LevelData& _levelData;
  PoolManager& _poolManager;
  Inject<DailyQuestsController> _dailyQuestsController;
  Inject<AchievementsController> _achievementsController;
};

}  // namespace bw::Game
