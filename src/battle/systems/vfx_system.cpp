/*
 * An accepted request gets an effect from the pool, which is placed, started and then stored
 * either in the timer list or in the map of kept effects; the request itself leaves the level's
 * collection at once, shown or not. OnUpdate gathers what is due from both stores and asks it to
 * hide, and the callback given to Hide returns it to the pool. Death skips the hiding and returns
 * kept effects directly.
 */
#include "battle/systems/vfx_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/presentation_data.h"
#include "run/level/level_data.h"

namespace bw::Game {

VFXSystem::VFXSystem(LevelData& levelData, PoolManager& poolManager, Requests requests)
    : _levelData(levelData), _poolManager(poolManager), _requests(requests) {
  levelData.VFXManager.VFX.Added.Subscribe(*this, &VFXSystem::AddVfx);
  levelData.CombatData.CharacterDied.Subscribe(*this, &VFXSystem::OnDeath);
}

void VFXSystem::AddVfx(const Ptr<VfxData>& request) {
  if (_requests == Requests::Shown && request->Type != VFXType::None && request->BaseCharacter) CreateVfx(*request);
  _levelData.VFXManager.Remove(request);
}

void VFXSystem::CreateVfx(VfxData& request) {
  BaseVfx* effect = _poolManager.GetVfx(request.Type);
  if (!effect) return;
  effect->Type = request.Type;
  effect->BaseCharacter = request.BaseCharacter;
  Place(effect->GetNode(), request);
  effect->GetNode().SetActive(true);
  effect->Init(static_cast<bool>(request.Transform), request.BaseCharacter->GetBone(request.Bone));
  PlayBattleSound(*_soundManager, effect->GetSound());

  request.HideDuration = effect->MaxDuration;
  if (request.DontHide) {
    _activeVfxs.Add({request.Id, request.Type, request.BaseCharacter}, effect);
  } else {
    _hideTimers.push_back({effect, request.HideDuration});
  }
}

void VFXSystem::Place(Node& effect, const VfxData& request) {
  const Vec2 scale = effect.LocalScale();
  // The sign is set outright, not multiplied, so a pooled effect left at -1.5 by a flipped use is
  // 1.5 again when no flip is asked for.
  effect.SetLocalScale({std::copysign(scale.x, request.NeedFlip ? -1.f : 1.f), scale.y});
  if (!request.Transform) return;
  if (request.UseOnlyPos) {
    effect.SetPosition(request.Transform->Position());
  } else {
    effect.SetParent(*request.Transform, Node::Keep::LocalPose);
    effect.SetLocalPosition({});
  }
}

void VFXSystem::OnUpdate() {
  std::vector<Ref<BaseVfx>> toHide;
  CollectExpired(toHide);
  CollectRequested(toHide);
  for (const Ref<BaseVfx>& effect : toHide) {
    try {
      // The lambda copies the reference, since toHide is gone if the callback runs after this
      // update.
      if (effect) effect->Hide([=, this] { HideVfx(effect); });
    } catch (const std::exception& error) {
      _logger.LogError("cant hide vfx: {0}\n{1}", error.what(), effect->GetNode().Name());
    }
  }
}

// Expiry is tested before time is taken off: with 0.5 seconds left and frames of 0.25, the effect
// is collected on the third update.
void VFXSystem::CollectExpired(std::vector<Ref<BaseVfx>>& toHide) {
  for (const TimedEffect& timer : _hideTimers) {
    if (timer.SecondsLeft <= 0) toHide.push_back(timer.Effect);
  }
  std::erase_if(_hideTimers, [](const TimedEffect& timer) { return timer.SecondsLeft <= 0; });
  for (TimedEffect& timer : _hideTimers) timer.SecondsLeft -= _levelData.TimeConfig.GetTimeDelta();
}

void VFXSystem::CollectRequested(std::vector<Ref<BaseVfx>>& toHide) {
  for (const VfxHideData& handle : std::exchange(_levelData.VFXManager.VFXToHide, {})) {
    if (const Ref<BaseVfx>* effect = _activeVfxs.Find(handle)) toHide.push_back(*effect);
    // Once out of the map, the effect cannot be returned a second time by a death during its
    // hiding.
    _activeVfxs.erase(handle);
  }
}

void VFXSystem::HideVfx(const Ref<BaseVfx>& effect) {
  if (effect) _poolManager.ReturnVfx(effect->Type, *effect);
}

void VFXSystem::OnDeath(const Ptr<IBaseCharacterController>& character) {
  // Walks a copy, because the loop erases from the map itself. Timed effects are not in it and run
  // their time.
  for (const auto& [handle, effect] : OrderedMap(_activeVfxs)) {
    if (handle.Target != character) continue;
    HideVfx(effect);
    _activeVfxs.erase(handle);
  }
}

}  // namespace bw::Game
