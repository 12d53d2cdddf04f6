/*
 * Describes the programs that can be started, each as a version and a function that installs its
 * services in a container. The desktop table ties a command name to a factory for one of them, and
 * DesktopProgramCalled finds the entry.
 */
#include "app/programs.h"

#include <algorithm>
#include <stdexcept>

#include "devtools/simulator/battle_game_installer.h"
#include "shell/startup/game_installer.h"

namespace bw {

Program ReleaseGame() { return {"68.0.0", Core::InstallGame}; }

// Installs the same services as ReleaseGame; the two differ in the version alone.
Program DevGame() { return {"68.0.1", Core::InstallGame}; }

Program BalancingSimulator(std::string enemyId) {
  // The installer runs later, so the lambda keeps its own copy of the id.
  return {"68.0.1",
          [enemyId](Container& container) { Core::BattleGameInstaller::Install(container, {.EnemyId = enemyId}); }};
}

const std::vector<DesktopProgram>& DesktopPrograms() {
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid. `Make` receives the operand, which the two game entries ignore.
  static const std::vector<DesktopProgram> programs{
      {.Command = "brasswick",
       .Summary = "a dice-and-board RPG for one thumb, in a phone-shaped window.",
       .Make = [](std::string) { return ReleaseGame(); }},
      {.Command = "brasswick-dev",
       .Summary = "the game as a dev build, with its cheats and test paths.",
       .Keys = "F12 writes Screenshot.png to the folder.",
       .Make = [](std::string) { return DevGame(); }},
      {.Command = "brasswick-sim",
       .Summary =
           "the balancing simulator, which plays the test battles and writes a report to Reports/ in its folder.",
       .Operand = "ENEMY_ID",
       .OperandDoes = "plays only the battle against that enemy",
       .Make = [](std::string enemyId) { return BalancingSimulator(std::move(enemyId)); }},
  };
  return programs;
}

// The command must match exactly; an unknown one throws.
const DesktopProgram& DesktopProgramCalled(std::string_view command) {
  const auto& programs = DesktopPrograms();
  const auto program = std::ranges::find(programs, command, &DesktopProgram::Command);
  if (program == programs.end()) throw std::out_of_range("No program is called " + std::string(command));
  return *program;
}

}  // namespace bw
