// The kinds of things that fly from a shooter to its target. The numbers are stable: data files refer to them.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(ProjectileType, Default = 1, Fireball = 16, Stone = 20, Mage, Slime, FireGolem, Arrow, SlimeRed, OrcWarlock,
        Shuriken, Rage, TikiProjectile, DwarfProjectile, MushroomProjectile);

}  // namespace bw::Game
