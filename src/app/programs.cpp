#include "app/programs.h"

#include "shell/startup/game_installer.h"

namespace bw {
namespace {

void InstallSimulator(Container&) { throw std::runtime_error("This build has no simulator scene"); }

}  // namespace

Program ReleaseGame() { return {"68.0.0", Core::InstallGame}; }
Program DevGame() { return {"68.0.1", Core::InstallGame}; }
Program BalancingSimulator() { return {"68.0.1", InstallSimulator}; }

}  // namespace bw
