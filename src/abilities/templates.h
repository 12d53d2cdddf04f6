// The templates of all that takes part in a fight.
#pragma once

#include "abilities/effects/pool_manager.h"

namespace bw::Game {

// "CoreCharacter", every enemy under the name of its rig, and "FX_" + the name of every effect kind.
void RegisterAbilitiesTemplates(TemplateRegistry& registry);

// One for every kind.
ProjectilesDictionary ProjectileTemplates();

}  // namespace bw::Game
