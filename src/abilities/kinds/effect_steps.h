// The steps that show an ability. An effect that is meant for the enemy is left out when there is none.
#pragma once

#include <optional>

#include "abilities/kinds/ability_pipeline.h"

namespace bw::Game {

// At the start of an attack, and from the moment an ability is gained.
IAbilityComponentHandler CastVfxHandler, ForeverVfxHandler;
// While a buff lasts (once, however often it is applied), at its end, and the hiding of what it kept on show.
IAbilityComponentHandler IdleVfxHandler, ExitVfxHandler, RemoveVfxHandler;
// The author's animation, with its attack sound.
IAbilityComponentHandler CharacterAnimationHandler;

// The request for the ability's cast effect, if it has one and someone to show it on.
std::optional<VfxData> CastEffectOf(const AbilityContext& context);

}  // namespace bw::Game
