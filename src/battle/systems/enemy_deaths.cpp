/*
 * Sees a killed enemy out, starting from the moment its damage request leaves the queue. CarryAway
 * outlives that event and ends by adding the death to the queue from which CharacterDropSystem
 * pays.
 */
#include "battle/systems/enemy_deaths.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "battle/systems/battle_time.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"

namespace bw::Game {

EnemyDeaths::EnemyDeaths(Scope& owner, LevelData& levelData, PoolManager& poolManager)
    : Scoped(owner), _levelData(levelData), _poolManager(poolManager) {
  levelData.CombatData.DamageData.Removed.Subscribe(*this, &EnemyDeaths::OnHitSettled);
}

void EnemyDeaths::OnHitSettled(const Ptr<DamageData>& request) {
  const auto enemy = request->DamageTarget.As<EnemyCharacterController>();
  // Heroes fail the cast. An enemy that is no longer active is skipped, so another lethal request
  // cannot count its death twice.
  if (!enemy || !request->Died || !enemy->Data().IsActive()) return;
  _levelData.BattleContext.OnEnemyDeath(enemy);
  CountKill(enemy->GetData()->EnemyType);
  enemy->Die();
  _levelData.EnemiesManager.RemoveEnemy(enemy);
  CarryAway(enemy);
}

void EnemyDeaths::CountKill(BattleEnemyType type) {
  _dailyQuestsController->Feed(TaskType::TodayKillEnemies, 1);
  _achievementsController->Feed(TaskType::TotalKillEnemies, 1);
  // Special kills count twice over: a boss feeds both the total and the boss tally.
  if (type == BattleEnemyType::MiniBoss) _achievementsController->Feed(TaskType::TotalKillMiniBosses, 1);
  if (type == BattleEnemyType::Boss) _achievementsController->Feed(TaskType::TotalKillBosses, 1);
}

// Holding the pointer by value keeps the enemy alive after it has left the fight's list.
Task<> EnemyDeaths::CarryAway(Ptr<EnemyCharacterController> enemy) {
  co_await BattleDelay(*this, _levelData, _levelData.TimeConfig.DieAnimationDelay);
  _poolManager.ReturnEnemy(enemy->GetData()->ViewType, *enemy->GetView());
  // Cleared before the death is queued, so listeners see an enemy that has finished dying.
  enemy->Data().IsDying = false;
  _levelData.CombatData.DieData.Add({enemy});
}

}  // namespace bw::Game
