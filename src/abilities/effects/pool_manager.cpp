#include "abilities/effects/pool_manager.h"

#include "abilities/characters/character_view.h"
#include "abilities/effects/projectile.h"
#include "abilities/effects/vfx.h"

namespace bw::Game {

PoolManager::PoolManager(const ProjectilesDictionary& projectiles, Node& stage) : _poolObject(stage.AddChild("Pools")) {
  constexpr int SpareProjectiles = 2;
  for (const auto& [type, prefab] : projectiles)
    _projectilePools.try_emplace(type, prefab, *_poolObject, SpareProjectiles);
}

void PoolManager::CreateVfxPool(VFXType type, const Prefab& prefab, int capacity) {
  _vfxPools.insert_or_assign(type, ObjectPool<BaseVfx>(prefab, *_poolObject, capacity));
}

BaseVfx* PoolManager::GetVfx(VFXType type) {
  const auto pool = _vfxPools.find(type);
  return pool == _vfxPools.end() ? nullptr : &pool->second.Get();
}

void PoolManager::ReturnVfx(VFXType type, BaseVfx& vfx) { _vfxPools.at(type).Return(vfx); }

BaseProjectile& PoolManager::GetProjectile(ProjectileType type) { return _projectilePools.at(type).Get(); }

void PoolManager::ReturnProjectile(ProjectileType type, BaseProjectile& projectile) {
  _projectilePools.at(type).Return(projectile);
}

BaseEnemy& PoolManager::GetEnemy(const std::string& enemyName, const Prefab& prefab) {
  return _enemiesPools.try_emplace(enemyName, prefab, *_poolObject, 0).first->second.Get();
}

void PoolManager::ReturnEnemy(const std::string& enemyName, BaseEnemy& enemy) {
  _enemiesPools.at(enemyName).Return(enemy);
}

void PoolManager::Dispose() {
  if (_poolObject) _poolObject->Destroy();
}

}  // namespace bw::Game
