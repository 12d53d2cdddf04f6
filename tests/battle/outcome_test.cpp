#include "battle/outcome/exp_controller.h"
#include "battle/outcome/report_controller.h"
#include "engine/json/serialize.h"
#include "run/level/level_data.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using Outcome = EngineTest;

TEST_F(Outcome, ExperienceCarriesOverSeveralLevelsAndPilesUpAtTheLast) {
  LevelData run;
  ExpController exp(run,
                    FromJson<Ptr<CoreProgressionModel>>(R"({"Levels": [{"Level": 1, "Exp": 10}, {"Level": 2, "Exp": 20},
                                                      {"Level": 3, "Exp": 30}, {"Level": 4, "Exp": 1}]})"));
  int changes = 0;
  exp.OnExpChanged.Subscribe(scope, [&] { ++changes; });

  exp.AddExp(35);
  EXPECT_EQ(std::tuple(exp.CurrentLevel(), exp.Exp(), changes), std::tuple(3, 5, 1));
  exp.AddExp(25);
  EXPECT_EQ(std::tuple(exp.CurrentLevel(), exp.Exp()), std::tuple(4, 0));
  exp.AddExp(500);
  EXPECT_EQ(std::tuple(exp.CurrentLevel(), exp.Exp()), std::tuple(4, 500));

  exp.AddExp(0);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Exp must be more than 0"});
}

TEST_F(Outcome, AReportCarriesNothingOverFromTheFightBefore) {
  LevelData run;
  CoreReportController recorder(run);
  run.CombatData.CausedDamage(nullptr, 3);
  run.CombatData.CausedDamage(nullptr, 4);
  run.CombatData.CausedAbilityDamage(nullptr, 5);
  run.CombatData.CausedRageDamage(nullptr, 20);
  EXPECT_EQ(run.CurrentReport.GetEnemyDamageForStata(), "7,5,20");
  EXPECT_EQ(run.CurrentReport.AverageEnemyDamage, 3.5f);

  run.CurrentReport.Reset();
  run.CombatData.CausedDamage(nullptr, 1);
  recorder.Dispose();
  run.CombatData.CausedDamage(nullptr, 100);
  EXPECT_EQ(run.CurrentReport.GetEnemyDamageForStata(), "1,0,0");
}

}  // namespace
}  // namespace bw::Game
