/*
 * Checks small records of a run by themselves: the speed of time around fights, the stats an enemy
 * starts with, the text of a stat change and the health in a duel. Each test fills a record by
 * hand and reads it back, and no board or scene is built. For the speed of time, the order of the
 * calls is what is tested.
 */
#include "run/cells/cell_battles.h"
#include "run/level/level_data.h"
#include "run/level/level_models.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

using testing::ElementsAre;

class RunRecordsTest : public EngineTest {};

TEST_F(RunRecordsTest, AWonFightRunsAtNormalSpeedUntilTheNextOne) {
  TimeConfig time;
  std::vector<float> speeds;
  time.TimeMultiplierChanged.Subscribe(scope, [&](float speed) { speeds.push_back(speed); });

  // With nothing kept yet, restoring gives the normal speed of 1.
  time.RestoreBattleMultiplier();
  time.SetTimeMultiplier(3);
  time.CacheBattleMultiplier();
  time.RestoreBattleMultiplier();
  EXPECT_THAT(speeds, ElementsAre(1, 3, 1, 3));

  // The player speeds up, pauses, and the fight ends under the pause panel.
  time.SetTimeMultiplier(2);
  // The pause must not be what is kept: the speed of 2 before it comes back, or the next fight
  // would stand still.
  time.SetTimeMultiplier(0);
  time.CacheBattleMultiplier();
  time.RestoreBattleMultiplier();
  EXPECT_EQ(time.TimeMultiplier(), 2);
}

TEST_F(RunRecordsTest, AnEnemyGetsTheStatsThatItLacksAndKeepsThoseItHas) {
  EnemyData source, boss;
  source.EnemyType = BattleEnemyType::Boss;
  source.BaseStatsData = {{StatName::AttackCount, MakeStat(2)}, {StatName::CurrentShield, MakeStat(50)}};
  boss.Init(source, "millhelm");

  EXPECT_EQ(boss.Stat(StatName::AttackCount).Value(), 2);
  // The source's shield of 50 belongs to its own fight, so the new enemy starts at 0.
  EXPECT_EQ(boss.Stat(StatName::CurrentShield).Value(), 0);
  EXPECT_EQ(boss.Stat(StatName::InstantKillReduction).Value(), 1);
  // Compared by address: both records hold the very same stat, not two of equal value.
  EXPECT_EQ(&boss.Stat(StatName::FireDamageMultiplier), &source.Stat(StatName::FireDamageMultiplier));
}

TEST_F(RunRecordsTest, AStatChangeNamesOnlyWhatItChanges) {
  ChangeStatsModel change;
  change.Damage = 2.5f;
  change.Protection = -5;
  change.Gold = 10;
  EXPECT_THAT(change.GetStatsStrings(), ElementsAre("+2.5", "-5", "+10"));
  EXPECT_EQ(change.ToString(), "Damage: 2.5 Protection: -5 Gold: 10");
  EXPECT_FALSE(change.IsAllNegativeStats());
  ChangeStatsModel curse;
  curse.Damage = curse.Hp = curse.MaxHp = curse.Protection = -1;
  // Gold is left out of the question, but a health of zero is enough to make the answer no.
  curse.Gold = 5;
  EXPECT_TRUE(curse.IsAllNegativeStats());
  curse.MaxHp = 0;
  EXPECT_FALSE(curse.IsAllNegativeStats());
}

TEST_F(RunRecordsTest, TheDuelsEnemyAlwaysHasSomeHealth) {
  EXPECT_EQ(CellPropertyProcessorUtils::DuelEnemyHealth(12.5f), 26);
  EXPECT_EQ(CellPropertyProcessorUtils::DuelEnemyHealth(3), 1);
}

}  // namespace
}  // namespace bw::Game
