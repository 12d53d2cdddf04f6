// The components that show an ability: its effects and the animations of its author.
#pragma once

#include "abilities/effects/vfx_data.h"
#include "abilities/model/ability_component.h"

namespace bw::Game {

// A component that shows an effect, which is therefore loaded with the ability.
struct IVfxComponent {
  VFXType Type = VFXType::None;
};

// Shown on whoever is hit.
struct HitVfxComponent : ComponentOf<AbilityComponentType::HitVfx>, IVfxComponent {
  BW_RECORD(Type);
};

// Shown when the ability is cast.
struct CastVfxComponent : ComponentOf<AbilityComponentType::CastVfx>, IVfxComponent {
  Game::TargetType TargetType{};
  CharacterTransform CustomTransform{};
  CharacterBones CustomBone{};
  bool UseOnlyPos = false;

  BW_RECORD(Type, TargetType, CustomTransform, CustomBone, UseOnlyPos);
};

// Shown while a buff lasts.
struct IdleVfxComponent : ComponentOf<AbilityComponentType::IdleVfx>, IVfxComponent {
  Game::TargetType TargetType{};
  CharacterTransform CustomTransform{};
  CharacterBones CustomBone{};
  bool UseOnlyPos = false;

  BW_RECORD(Type, TargetType, CustomTransform, CustomBone, UseOnlyPos);
};

// Shown when a buff ends.
struct ExitVfxComponent : ComponentOf<AbilityComponentType::ExitVfx>, IVfxComponent {
  Game::TargetType TargetType{};
  CharacterTransform CustomTransform{};
  CharacterBones CustomBone{};

  BW_RECORD(Type, TargetType, CustomTransform, CustomBone);
};

// Shown from the moment the ability is gained.
struct ForeverVfxComponent : ComponentOf<AbilityComponentType::ForeverVfx>, IVfxComponent {
  Game::TargetType TargetType{};
  CharacterBones CustomBone{};

  BW_RECORD(Type, TargetType, CustomBone);
};

// Added to the author's own hits.
struct ChangeCharacterHitVfxComponent : ComponentOf<AbilityComponentType::ChangeCharacterHitVfx>, IVfxComponent {
  BW_RECORD(Type);
};

// Only loaded in advance.
struct PreloadVfxComponent : ComponentOf<AbilityComponentType::PreloadVfx>, IVfxComponent {
  BW_RECORD(Type);
};

// Played by the author when it uses the ability.
struct CharacterAnimationComponent : ComponentOf<AbilityComponentType::CharacterAnimation> {
  Game::AnimationKey AnimationKey{};

  BW_RECORD(AnimationKey);
};

// Replaces the animation of the author's melee attack.
struct ChangeCustomAttackKeyComponent : ComponentOf<AbilityComponentType::CustomAttackKey> {
  AnimationKey Type{};

  BW_RECORD(Type);
};

}  // namespace bw::Game
