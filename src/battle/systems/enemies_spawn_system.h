// Creates the enemy of a fight, puts it on the stage and enters it into the fight.
#pragma once

#include <vector>

#include "abilities/characters/character_controller.h"
#include "run/scene/system.h"

namespace bw::Game {

class AbilitiesSystem;
struct BattleEnemyData;

// The places on the stage where enemies may stand.
struct SpawnMatrix {
  // A fight has one enemy, in the middle of the grid.
  static constexpr int Rows = 5, Columns = 3;
  Node& Center() const { return *Points.at(Rows / 2).at(Columns / 2); }

  // By row, then column.
  std::vector<std::vector<Ref<Node>>> Points;
};

class EnemiesSpawnSystem final : public ISystem {
 public:
  EnemiesSpawnSystem(SpawnMatrix spawnPoints, BaseCoreSceneBehaviour& scene, AbilitiesSystem& abilitiesSystem)
      : _spawnPoints(std::move(spawnPoints)), _coreSceneBehaviour(scene), _abilitiesSystem(abilitiesSystem) {}

  // Also sets what the fight pays. The enemy stands `CoreConstants::EnemyShowPoint` to the left of its spawn point.
  Ptr<EnemyCharacterController> SpawnEnemies(const BattleEnemyData& battleEnemy);

 private:
  void Place(BaseEnemy& view) const;

  SpawnMatrix _spawnPoints;
  BaseCoreSceneBehaviour& _coreSceneBehaviour;
  AbilitiesSystem& _abilitiesSystem;
};

}  // namespace bw::Game
