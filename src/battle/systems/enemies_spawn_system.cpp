/*
 * Assembles an enemy step by step: rewards, data, pooled view, controller, place on the stage and
 * abilities. Joining the list of enemies comes last, so whoever reacts to the addition finds the
 * enemy complete.
 */
#include "battle/systems/enemies_spawn_system.h"

#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/runtime/abilities_system.h"
#include "run/level/core_constants.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

Ptr<EnemyCharacterController> EnemiesSpawnSystem::SpawnEnemies(const BattleEnemyData& battleEnemy) {
  LevelData& levelData = _coreSceneBehaviour.LevelData();
  const BattleEnemyModel& model = *battleEnemy.EnemyModel;
  // Kept in the run state until the enemy's death is reported, when CharacterDropSystem pays it
  // out.
  levelData.LevelState.MoneyBattleReward = battleEnemy.Gold;
  levelData.LevelState.ExpBattleReward = battleEnemy.Exp;

  // Written before the data goes to Init. EnemyDeaths later counts the kill by the enemy's type.
  battleEnemy.Data->EnemyType = model.BattleType;
  const auto data = Make<EnemyData>();
  data->Init(*battleEnemy.Data, model.Id);

  BaseEnemy& view = _coreSceneBehaviour.PoolManager().GetEnemy(
      data->ViewType, _coreSceneBehaviour.EnemiesDictionary().at(data->ViewType));
  const auto enemy = Make<EnemyCharacterController>(view, levelData, _coreSceneBehaviour);
  enemy->Init(data);
  Place(view);
  for (const std::string& skillId : model.SkillsId) _abilitiesSystem.AddAbility(skillId, enemy);
  levelData.EnemiesManager.Enemies.Add(enemy);
  return enemy;
}

void EnemiesSpawnSystem::Place(BaseEnemy& view) const {
  Node& node = view.Transform();
  // A pooled view can still carry the pose of its last fight, so parent, scale and position are
  // all set anew.
  node.SetParent(_spawnPoints.Center(), Node::Keep::LocalPose);
  node.SetLocalScale(1);
  node.SetLocalPosition({-CoreConstants::EnemyShowPoint, 0});
  view.SortingOrder.Set(CoreConstants::FightSortingOrder);
}

}  // namespace bw::Game
