/*
 * Runs the balancing simulator to its end and divides the fights in its reports by the processor
 * time spent.
 */
#include "bench/measure.h"
#include "devtools/simulator/battle_scene_behaviour.h"
#include "drive/driver.h"
#include "shell/scenes/scene_flow.h"

namespace bw::bench {
namespace {

double FightsPerSecond() {
  drive::Driver simulator({.Program = BalancingSimulator()});
  const double began = ProcessSeconds();
  simulator.FinishSimulation();
  // Read before the reports are added up, so that only the simulation counts. Time on every thread
  // of the process is in it.
  const double seconds = ProcessSeconds() - began;

  int fights = 0;
  const auto scene = Resolve<Core::ISceneFlowManager>().GetSceneController<Core::BattleSceneBehaviour>();
  for (const Game::BattleReport& report : scene->Reports()) fights += report.WinCount + report.LoseCount;
  return fights / seconds;
}

const Rows<Measure> SimulatorMeasures{{"fights_per_s", FightsPerSecond}};

}  // namespace
}  // namespace bw::bench
