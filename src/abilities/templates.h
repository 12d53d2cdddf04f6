// The templates of all that takes part in a fight.
#pragma once

#include "abilities/effects/pool_manager.h"

namespace bw::Game {

// "CoreCharacter", every enemy under the name of its rig, "FX_" + the name of every effect kind, and "Projectile_" +
// the name of every projectile kind. All that share a look share its animation table and its sound pickers.
void RegisterAbilitiesTemplates(TemplateRegistry& registry);

// One for every kind, from those registered above.
ProjectilesDictionary ProjectileTemplates(const TemplateRegistry& registry);

}  // namespace bw::Game
