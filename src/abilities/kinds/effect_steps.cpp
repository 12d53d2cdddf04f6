/*
 * Turns an ability's visual components into VfxData requests and passes them to the level's
 * VFXManager. One template builds the requests for cast, lasting, idle and exit effects; the
 * handlers differ in whether the effect is kept on show and whether its handle is stored.
 * IdleVfxHandler stores handles in the buff's VFXS, and RemoveVfxHandler later hides what that
 * list holds.
 */
#include "abilities/kinds/effect_steps.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_sound.h"
#include "abilities/model/ability.h"
#include "abilities/model/active_buff.h"
#include "abilities/model/visual_components.h"
#include "engine/scene/node.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

// A bone goes before an anchor. Not every kind of component can name an anchor, or let go of it again.
template <class Component>
std::optional<VfxData> EffectOf(const AbilityContext& context) {
  const auto component = context.Ability->GetComponent<Component>();
  if (!component) return std::nullopt;
  // A target type other than Enemy puts the effect on the author.
  const auto bearer = component->TargetType == TargetType::Enemy ? context.Target() : context.Author;
  if (!bearer) return std::nullopt;

  VfxData effect{.Type = component->Type, .BaseCharacter = bearer};
  if (component->CustomBone != CharacterBones::None) {
    // The check is made at compile time, so a component type without a CustomTransform field still
    // compiles and simply sets no anchor.
    effect.Bone = component->CustomBone;
  } else if constexpr (requires { component->CustomTransform; }) {
    // With neither a bone nor an anchor, the request carries just the effect type and the
    // character.
    if (component->CustomTransform == CharacterTransform::None) return effect;
    effect.Transform = bearer->GetTransform(component->CustomTransform);
    if constexpr (requires { component->UseOnlyPos; }) effect.UseOnlyPos = component->UseOnlyPos;
  }
  return effect;
}

VfxData Kept(VfxData effect) {
  effect.DontHide = true;
  return effect;
}

}  // namespace

std::optional<VfxData> CastEffectOf(const AbilityContext& context) { return EffectOf<CastVfxComponent>(context); }

void CastVfxHandler(AbilityContext& context, const AbilityServices& services) {
  if (const auto effect = CastEffectOf(context)) services.Level.VFXManager.AddVFX(*effect);
}

// The handle that AddVFX returns is not stored, so RemoveVfxHandler does not reach this effect.
void ForeverVfxHandler(AbilityContext& context, const AbilityServices& services) {
  if (const auto effect = EffectOf<ForeverVfxComponent>(context)) services.Level.VFXManager.AddVFX(Kept(*effect));
}

void IdleVfxHandler(AbilityContext& context, const AbilityServices& services) {
  const auto effect = EffectOf<IdleVfxComponent>(context);
  std::vector<VfxHideData>& shown = context.ActiveBuff->VFXS;
  // The effect type is the key: a buff that is applied again finds its type in the list and adds
  // no second effect.
  if (!effect || std::ranges::find(shown, effect->Type, &VfxHideData::Type) != shown.end()) return;
  shown.push_back(services.Level.VFXManager.AddVFX(Kept(*effect)));
}

void ExitVfxHandler(AbilityContext& context, const AbilityServices& services) {
  if (const auto effect = EffectOf<ExitVfxComponent>(context)) services.Level.VFXManager.AddVFX(*effect);
}

void RemoveVfxHandler(AbilityContext& context, const AbilityServices& services) {
  for (const VfxHideData& handle : context.ActiveBuff->VFXS) services.Level.VFXManager.HideRequest(handle);
}

void CharacterAnimationHandler(AbilityContext& context, const AbilityServices&) {
  const auto animation = context.Ability->GetComponent<CharacterAnimationComponent>();
  // Without the component there is no attack sound either.
  if (!animation) return;
  context.Author->AnimationController().CustomAnimation(animation->AnimationKey);
  context.Author->SoundController().PlayAttackSound();
}

}  // namespace bw::Game
