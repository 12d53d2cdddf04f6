// The steps that shoot. A real projectile flies and brings its damage and buffs along; a fake one is only an effect,
// and its volleys hit directly.
#pragma once

#include "abilities/kinds/ability_pipeline.h"

namespace bw::Game {

// Picks the projectile, loads it with the ability's buffs, and shows the cast.
IAbilityComponentHandler ProjectileHandler, AddProjectileBuffHandler, ProjectileCastVfxHandler;
// Both return at their first wait and go on until the last shot, or until the run ends.
IAbilityComponentHandler ProjectileShootHandler, FakeProjectileShootHandler;

}  // namespace bw::Game
