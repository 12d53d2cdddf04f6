// A special melee strike that an ability arms on a character for one attack. Times are in seconds.
#pragma once

#include "abilities/effects/vfx_data.h"
#include "engine/json/record.h"

namespace bw::Game {

struct CustomAttackData {
  Game::AnimationKey AnimationKey = Game::AnimationKey::None;
  VFXType PreAttackVfx = VFXType::None;
  CharacterTransform CustomTransform = CharacterTransform::None;
  CharacterBones CustomBone = CharacterBones::None;
  bool UseOnlyPos = false;
  VFXType HitAttackVfx = VFXType::None;
  float PreAttackVfxDelay = 0;
  float AttackDelay = 0;
  float CompleteAttackDelay = 0;
  float DamageMultiply = 0;
  // The wind-up effect, prepared when the strike is armed. Copies of the record share it.
  Ptr<VfxData> PreAttackVfxData;
  VFXType SlashVfx = VFXType::None;

  bool operator==(const CustomAttackData&) const = default;

  BW_RECORD(AnimationKey, PreAttackVfx, CustomTransform, CustomBone, UseOnlyPos, HitAttackVfx, PreAttackVfxDelay,
            AttackDelay, CompleteAttackDelay, DamageMultiply, SlashVfx);
};

}  // namespace bw::Game
