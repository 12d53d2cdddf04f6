#include "economy/energy/energy_controller.h"
#include "support/economy_test.h"

namespace bw::Game {
namespace {

// Ten units at most, one every 600 seconds, three a run.
class EnergyTest : public EconomyTest {
 protected:
  static EnergyController& Controller() { return Resolve<EnergyController>(); }
  // The energy and its countdown after the clock has moved that far.
  std::pair<int64_t, int> After(int64_t seconds) {
    now += seconds;
    Step(2);
    return {Balance(Currency::Energy), Controller().SecondsToNextRegen().Value()};
  }
  static std::pair<int64_t, int> Shows(int64_t energy, int countdown) { return {energy, countdown}; }
};

TEST_F(EnergyTest, ItStartsFullAndCountsDownByTheSecondFromTheFirstSpend) {
  EXPECT_EQ(After(5000), Shows(10, 0));
  ASSERT_TRUE(Controller().TrySpendPlayEnergy());
  EXPECT_EQ(After(0), Shows(7, 600));
  EXPECT_EQ(After(1), Shows(7, 599));
  EXPECT_EQ(After(599), Shows(8, 600));
  EXPECT_EQ(After(Day), Shows(10, 0));
}

TEST_F(EnergyTest, ARestartNeitherLosesNorRepeatsAnyOfIt) {
  Controller().TrySpendPlayEnergy();
  now += 1300;
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(After(0), Shows(9, 500));
  }
}

TEST_F(EnergyTest, AClockSetBackTakesNothingAndEarnsNothingTwice) {
  Controller().TrySpendPlayEnergy();
  EXPECT_EQ(After(600), Shows(8, 600));
  EXPECT_EQ(After(-Day), Shows(8, 600));
  SaveAndRestart();
  EXPECT_EQ(After(Day + 100), Shows(8, 500));
}

// Damage or a clock far wrong may leave the tick anywhere in its range. Far ahead, it would hold the energy back for
// years, and is counted from now; far back, it refills, and the difference does not wrap.
TEST_F(EnergyTest, ATickFarFromTheClockStillLetsTheEnergyComeBack) {
  struct Case {
    int64_t tick;
    std::pair<int64_t, int> atStart, later;
  };
  const int64_t farAhead = 3 * Day;
  for (const Case& test : {Case{INT32_MAX, Shows(7, 600), Shows(8, 600)}, Case{INT64_MAX, Shows(7, 600), Shows(8, 600)},
                           Case{INT64_MIN, Shows(10, 0), Shows(10, 0)}}) {
    SCOPED_TRACE(test.tick);
    Restart();
    Controller().RestoreEnergyValue(10);
    ASSERT_TRUE(Controller().TrySpendPlayEnergy());
    User().EnergyData->LastEnergyTick = test.tick;
    SaveAndRestart();
    EXPECT_EQ(After(0), test.atStart);
    EXPECT_EQ(After(600), test.later);
  }

  // A clock set back further than a day or two while the game runs.
  ASSERT_TRUE(Controller().TrySpendPlayEnergy());
  EXPECT_EQ(After(-farAhead), Shows(7, 600));
  EXPECT_EQ(After(600), Shows(8, 600));
}

TEST_F(EnergyTest, RewardsMayExceedTheMaximumAndAShortageIsReported) {
  Controller().AddEnergyWithRewardWindow(5);
  EXPECT_EQ(After(Day), Shows(15, 0));
  EXPECT_EQ(windows.size(), 1u);

  int shortages = 0;
  Wallet().NotEnoughMoney.Subscribe(scope, [&] { ++shortages; });
  EXPECT_FALSE(Controller().TrySpendEnergy(16, "test", RewardSource::ENERGY_SPEND));
  EXPECT_EQ(shortages, 1);
  EXPECT_EQ(Balance(Currency::Energy), 15);
}

}  // namespace
}  // namespace bw::Game
