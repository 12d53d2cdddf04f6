// A run's pools: one for each kind of projectile, each loaded effect and each enemy view.
#pragma once

#include <map>
#include <set>
#include <string>

#include "abilities/effects/object_pool.h"
#include "abilities/effects/projectile_type.h"
#include "abilities/effects/vfx_data.h"
#include "shell/logging/logger.h"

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
  // A kind without a pool is logged, the first time it is asked for, and the request is ignored: Get gives null and
  // Return leaves the object where it is.
  BaseVfx* GetVfx(VFXType type);
  void ReturnVfx(VFXType type, BaseVfx& vfx);
  BaseProjectile* GetProjectile(ProjectileType type);
  void ReturnProjectile(ProjectileType type, BaseProjectile& projectile);

  // A name without a pool gets a new view of `prefab`, and still no pool: the first view returned under the name
  // makes one, with that view's own template, and later views of the name are copies of it.
  BaseEnemy& GetEnemy(const std::string& enemyName, const Prefab& prefab);
  void ReturnEnemy(const std::string& enemyName, BaseEnemy& enemy);

  // Destroys everything that is parked.
  void Dispose();

 private:
  template <class Kind, class T>
  ObjectPool<T>* FindPool(std::map<Kind, ObjectPool<T>>& pools, Kind kind, std::string_view what);

  Ref<Node> _poolObject;
  std::map<ProjectileType, ObjectPool<BaseProjectile>> _projectilePools;
  std::map<VFXType, ObjectPool<BaseVfx>> _vfxPools;
  std::map<std::string, ObjectPool<BaseEnemy>> _enemiesPools;
  // The template of the views of each name that were made outside a pool, for the pool that a return makes.
  std::map<std::string, Prefab> _enemyTemplates;
  std::set<std::string> _missingKinds;
  Core::TypedLogger<PoolManager> _logger;
};

}  // namespace bw::Game
