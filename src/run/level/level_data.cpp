/*
 * Lookups and list changes on a run's shared state. The table of buffs changes before its event is
 * raised, so a listener that reads the table back sees the new state.
 */
#include "run/level/level_data.h"

#include "abilities/characters/character_controller.h"
#include "abilities/model/active_buff.h"

namespace bw::Game {

bool EnemiesManager::HasAliveEnemies() const {
  return std::ranges::any_of(Enemies, [](const auto& enemy) { return enemy->Data().IsActive(); });
}

VfxHideData VFXManager::AddVFX(Ptr<VfxData> vfx) {
  vfx->Id = ++_lastId;
  // Copied out before the record is moved into the list, where an observer may handle and remove
  // it at once.
  const VfxHideData handle{vfx->Id, vfx->Type, vfx->BaseCharacter};
  VFX.Add(std::move(vfx));
  return handle;
}

Ptr<ActiveBuff> ActiveBuffMap::Find(const std::string& id) const {
  const Ptr<ActiveBuff>* buff = _buffs.Find(id);
  return buff ? *buff : nullptr;
}

void ActiveBuffMap::Add(std::string id, Ptr<ActiveBuff> buff) {
  _buffs.Add(id, buff);
  Added(std::move(id), std::move(buff));
}

bool ActiveBuffMap::Remove(std::string id) {
  // Keeps the buff alive past the erase so that listeners still receive it; an unknown id raises
  // no event.
  Ptr<ActiveBuff> buff = Find(id);
  if (!_buffs.erase(id)) return false;
  Removed(std::move(id), std::move(buff));
  return true;
}

std::vector<std::string> CombatData::GetBuffsByTarget(const Character& target) const {
  std::vector<std::string> ids;
  for (const auto& [id, buff] : ActiveBuffs) {
    if (buff->Target == target) ids.push_back(id);
  }
  return ids;
}

std::vector<Ptr<IBaseCharacterController>> LevelData::GetTargets(const IBaseCharacterController& character) const {
  if (character.IsEnemy()) return {LevelState.Character};
  if (EnemiesManager.Enemies.empty()) return {nullptr};
  return {EnemiesManager.Enemies.at(0)};
}

}  // namespace bw::Game
