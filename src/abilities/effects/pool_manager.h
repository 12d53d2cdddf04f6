// A run's pools: one for each kind of projectile, each loaded effect and each enemy view.
#pragma once

#include <map>
#include <string>

#include "abilities/effects/object_pool.h"
#include "abilities/effects/projectile_type.h"
#include "abilities/effects/vfx_data.h"

namespace bw::Game {

class BaseEnemy;
class BaseProjectile;
class BaseVfx;

using ProjectilesDictionary = std::map<ProjectileType, Prefab>;

class PoolManager {
 public:
  // What the pools hand out is drawn on the layer and at the scale of `stage`.
  PoolManager(const ProjectilesDictionary& projectiles, Node& stage);

  // Replaces the kind's pool, if it has one.
  void CreateVfxPool(VFXType type, const Prefab& prefab, int capacity);
  // Null when the kind has no pool.
  BaseVfx* GetVfx(VFXType type);
  void ReturnVfx(VFXType type, BaseVfx& vfx);

  // Throws when the kind has no pool.
  BaseProjectile& GetProjectile(ProjectileType type);
  void ReturnProjectile(ProjectileType type, BaseProjectile& projectile);

  BaseEnemy& GetEnemy(const std::string& enemyName, const Prefab& prefab);
  void ReturnEnemy(const std::string& enemyName, BaseEnemy& enemy);

  // Destroys everything that is parked.
  void Dispose();

 private:
  Ref<Node> _poolObject;
  std::map<ProjectileType, ObjectPool<BaseProjectile>> _projectilePools;
  std::map<VFXType, ObjectPool<BaseVfx>> _vfxPools;
  std::map<std::string, ObjectPool<BaseEnemy>> _enemiesPools;
};

}  // namespace bw::Game
