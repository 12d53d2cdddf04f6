// The three programs that are built from this code.
#pragma once

#include "engine/app/application.h"

namespace bw {

// The version decides the kind of build: a third number above 0 brings the cheats and the test paths.
Program ReleaseGame();
Program DevGame();
// Runs every test battle, or only the one against that enemy.
Program BalancingSimulator(std::string enemyId = {});

}  // namespace bw
