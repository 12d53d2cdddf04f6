// Every kind of ability component.
#pragma once

#include "abilities/model/buff_components.h"
#include "abilities/model/condition_components.h"
#include "abilities/model/damage_components.h"
#include "abilities/model/visual_components.h"

namespace bw::Game {

// The ids of the buffs that the component adds, or of the shot that it fires.
std::vector<std::string> AbilitiesNamedBy(const BaseAbilityComponent& component);

}  // namespace bw::Game
