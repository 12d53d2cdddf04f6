/*
 * Checks that a report sums the damage announced through CombatData, starts from nothing after
 * Reset and hears no more once its recorder is disposed.
 */
#include "battle/outcome/report_controller.h"
#include "run/level/level_data.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using Outcome = EngineTest;

TEST_F(Outcome, AReportCarriesNothingOverFromTheFightBefore) {
  LevelData run;
  CoreReportController recorder(run);
  run.CombatData.CausedDamage(nullptr, 3);
  run.CombatData.CausedDamage(nullptr, 4);
  run.CombatData.CausedAbilityDamage(nullptr, 5);
  run.CombatData.CausedRageDamage(nullptr, 20);
  // The plain hits 3 and 4 make 7 and average 3.5; ability and rage damage are summed apart.
  EXPECT_EQ(run.CurrentReport.GetEnemyDamageForStata(), "7,5,20");
  EXPECT_EQ(run.CurrentReport.AverageEnemyDamage, 3.5f);

  run.CurrentReport.Reset();
  run.CombatData.CausedDamage(nullptr, 1);
  recorder.Dispose();
  run.CombatData.CausedDamage(nullptr, 100);
  EXPECT_EQ(run.CurrentReport.GetEnemyDamageForStata(), "1,0,0");
  EXPECT_EQ(run.CurrentReport.AverageEnemyMagicDamage, 0) << "An empty list averages 0";
}

}  // namespace
}  // namespace bw::Game
