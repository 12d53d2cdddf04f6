#include "app/programs.h"

#include "devtools/simulator/battle_game_installer.h"
#include "shell/startup/game_installer.h"

namespace bw {

Program ReleaseGame() { return {"68.0.0", Core::InstallGame}; }

Program DevGame() { return {"68.0.1", Core::InstallGame}; }

Program BalancingSimulator(std::string enemyId) {
  return {"68.0.1",
          [enemyId](Container& container) { Core::BattleGameInstaller::Install(container, {.EnemyId = enemyId}); }};
}

}  // namespace bw
