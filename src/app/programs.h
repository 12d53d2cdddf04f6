// The programs that are built from this code.
#pragma once

#include <vector>

#include "engine/app/application.h"
#include "platform/desktop/desktop.h"

namespace bw {

// The version decides the kind of build: a third number above 0 brings the cheats and the test paths.
Program ReleaseGame();
Program DevGame();
// Runs every test battle, or only the one against that enemy.
Program BalancingSimulator(std::string enemyId = {});

// Those that play in a window, each with the main of its command.
const std::vector<DesktopProgram>& DesktopPrograms();
const DesktopProgram& DesktopProgramCalled(std::string_view command);

}  // namespace bw
