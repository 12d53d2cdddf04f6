#include "app/programs.h"

#include "engine/render/camera.h"

namespace bw {
namespace {

void InstallGame(Container&) { Stage::Root().AddChild("Main Camera").Add<Camera>(); }
void InstallSimulator(Container&) { throw std::runtime_error("This build has no simulator scene"); }

}  // namespace

Program ReleaseGame() { return {"68.0.0", InstallGame}; }
Program DevGame() { return {"68.0.1", InstallGame}; }
Program BalancingSimulator() { return {"68.0.1", InstallSimulator}; }

}  // namespace bw
