/*
 * Hands out and takes back effects, projectiles and enemy views, with the pools' nodes gathered
 * under one root. Projectile pools are filled at construction and effect pools are made on
 * request, while an enemy pool appears only when a view is returned. An object must go back under
 * the kind or name it was taken by, since that alone picks its pool.
 */
#include "abilities/effects/pool_manager.h"

#include "abilities/characters/character_view.h"
#include "abilities/effects/projectile.h"
#include "abilities/effects/vfx.h"

namespace bw::Game {

PoolManager::PoolManager(const ProjectilesDictionary& projectiles, Node& stage) : _poolObject(stage.AddChild("Pools")) {
  constexpr int SpareProjectiles = 2;
  // Two of each kind wait from the start; a third in flight at once is instantiated, and stays as
  // a further spare when returned.
  for (const auto& [type, prefab] : projectiles)
    _projectilePools.try_emplace(type, prefab, *_poolObject, SpareProjectiles);
}

// Every request for an effect or a projectile comes through here. A kind without a pool is a fault of the content or
// of its loading, and a fight goes on without what it would have shown.
template <class Kind, class T>
ObjectPool<T>* PoolManager::FindPool(std::map<Kind, ObjectPool<T>>& pools, Kind kind, std::string_view what) {
  const auto pool = pools.find(kind);
  if (pool != pools.end()) return &pool->second;
  std::string name = Format("the {0} {1}", what, kind);
  // The set holds the whole phrase, so an effect and a projectile of the same kind name are each
  // logged once.
  if (_missingKinds.insert(name).second) _logger.LogError("There is no pool of {0}", name);
  return nullptr;
}

void PoolManager::CreateVfxPool(VFXType type, const Prefab& prefab, int capacity) {
  _vfxPools.insert_or_assign(type, ObjectPool<BaseVfx>(prefab, *_poolObject, capacity));
}

BaseVfx* PoolManager::GetVfx(VFXType type) {
  ObjectPool<BaseVfx>* pool = FindPool(_vfxPools, type, "effect");
  return pool ? &pool->Get() : nullptr;
}

void PoolManager::ReturnVfx(VFXType type, BaseVfx& vfx) {
  if (ObjectPool<BaseVfx>* pool = FindPool(_vfxPools, type, "effect")) pool->Return(vfx);
}

BaseProjectile* PoolManager::GetProjectile(ProjectileType type) {
  ObjectPool<BaseProjectile>* pool = FindPool(_projectilePools, type, "projectile");
  return pool ? &pool->Get() : nullptr;
}

void PoolManager::ReturnProjectile(ProjectileType type, BaseProjectile& projectile) {
  if (ObjectPool<BaseProjectile>* pool = FindPool(_projectilePools, type, "projectile")) pool->Return(projectile);
}

BaseEnemy& PoolManager::GetEnemy(const std::string& enemyName, const Prefab& prefab) {
  if (const auto pool = _enemiesPools.find(enemyName); pool != _enemiesPools.end()) {
    // Spares come first because a pool without a template can still hold returned views. Only when
    // it has neither does the name fall through to a fresh view.
    if (BaseEnemy* spare = pool->second.TakeSpare()) return *spare;
    if (pool->second.HasTemplate()) return pool->second.Get();
  }
  // Until the first return makes the pool, the last prefab given for a name is the one remembered.
  _enemyTemplates.insert_or_assign(enemyName, prefab);
  BaseEnemy& enemy = prefab.Instantiate<BaseEnemy>(*_poolObject);
  Node& node = enemy.GetNode();
  std::string name = node.Name();
  // Searches again after each cut, so repeated marks go too: "Orc(Clone)(Clone)" becomes "Orc".
  for (auto clone = name.find("(Clone)"); clone != std::string::npos; clone = name.find("(Clone)"))
    name.erase(clone, std::string_view("(Clone)").size());
  node.SetName(std::move(name));
  return enemy;
}

void PoolManager::ReturnEnemy(const std::string& enemyName, BaseEnemy& enemy) {
  auto pool = _enemiesPools.find(enemyName);
  if (pool == _enemiesPools.end()) {
    const auto made = _enemyTemplates.find(enemyName);
    // Starts with no instances, as the returned view becomes the first spare. A name that GetEnemy
    // never recorded gets an empty template, and its pool only parks.
    pool =
        _enemiesPools.try_emplace(enemyName, made == _enemyTemplates.end() ? Prefab{} : made->second, *_poolObject, 0)
            .first;
  }
  pool->second.Return(enemy);
}

void PoolManager::Dispose() {
  if (_poolObject) _poolObject->Destroy();
}

}  // namespace bw::Game
