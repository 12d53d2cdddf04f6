// Fly the live projectiles, and turn their arrivals into hits.
#pragma once

#include "abilities/effects/projectile.h"
#include "run/scene/system.h"

namespace bw::Game {

class PoolManager;
struct LevelData;

// A projectile flies as fast at every battle speed, to where its target stood when it was shot.
class ProjectileMoveSystem final : public ISystem {
 public:
  explicit ProjectileMoveSystem(LevelData& levelData) : _levelData(levelData) {}
  void OnUpdate() override;

 private:
  void Move(const std::vector<Ref<BaseProjectile>>& projectiles, float shootTime);

  LevelData& _levelData;
};

// One of the hero's side may go on to further targets and carries buffs; an enemy's ends at its first target.
class CollisionSystem final : public ISystem {
 public:
  CollisionSystem(LevelData& levelData, PoolManager& poolManager) : _levelData(levelData), _poolManager(poolManager) {}
  void OnUpdate() override;

 private:
  void HitForHero(BaseProjectile& projectile);
  void HitForEnemy(BaseProjectile& projectile);
  void Deliver(const BaseProjectile& projectile, const Ptr<DamageData>& request);
  void Retire(BaseProjectile& projectile, std::vector<Ref<BaseProjectile>>& inFlight);

  LevelData& _levelData;
  PoolManager& _poolManager;
};

}  // namespace bw::Game
