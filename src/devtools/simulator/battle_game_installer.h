// The simulator's composition root: the game's core, what a fight needs of its controllers, and the stand-ins.
#pragma once

#include "devtools/simulator/battle_runner.h"

namespace bw {
class Container;
}

namespace bw::Core::BattleGameInstaller {

void Install(Container& container, SimulatorSettings settings);

}  // namespace bw::Core::BattleGameInstaller
