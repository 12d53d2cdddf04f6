// The places the player can be in. A member's name is also the name of the scene view's template.
#pragma once

#include "engine/core/enum.h"

namespace bw::Core {

// The home screen, a run, and the developers' simulator.
BW_ENUM(Scene, NONE, Meta, Core, BattleSimulation);

}  // namespace bw::Core
