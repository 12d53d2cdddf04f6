/*
 * Opens shop chests and checks what is drawn, how the count towards the guaranteed reward moves
 * on, and what is paid and reported. The guarantee is the one source of gems in the common chest,
 * so a draw's type tells which kind it was. The count belongs to the player's progress and the
 * length of the cycle to the configuration, and tests change both in place through references.
 */
#include <limits>
#include <map>

#include "economy/shop/gacha_controller.h"
#include "engine/core/random.h"
#include "progression/tasks/daily_quests_controller.h"
#include "support/economy_test.h"

namespace bw::Game {
namespace {

class ChestsTest : public EconomyTest {
 protected:
  static constexpr ShopChestType Common = ShopChestType::Common;
  static GachaController& Gacha() { return Resolve<GachaController>(); }

  // A letter a draw: G for the guarantee, which alone holds gems.
  static std::string Open(int count) {
    std::string draws;
    for (const auto& reward : Gacha().OpenChest(Common, count, OpenChestType::Free).rewards) {
      draws += reward->Type() == RewardType::gems ? 'G' : '.';
    }
    return draws;
  }
};

TEST_F(ChestsTest, DrawsFollowBothWeightsAndEveryTenthIsTheGuarantee) {
  // A fixed seed makes the shares repeatable. They are taken over the 9000 ordinary draws, since
  // the other 1000 are guaranteed and would shift them.
  Random::Seed(7);
  constexpr int Draws = 10000, Ordinary = Draws * 9 / 10;
  const auto rewards = Gacha().OpenChest(Common, Draws, OpenChestType::Ad).rewards;
  std::map<RewardType, double> share;
  for (int draw = 1; draw <= Draws; ++draw) {
    const RewardType type = rewards.at(draw - 1)->Type();
    ASSERT_EQ(type == RewardType::gems, draw % 10 == 0) << draw;
    share[type] += 1.0 / Ordinary;
  }
  EXPECT_NEAR(share[RewardType::gold], 0.5, 0.02);
  EXPECT_NEAR(share[RewardType::runes], 0.25, 0.02);
  EXPECT_NEAR(share[RewardType::equip], 0.25, 0.02);
  // Opening only returns the rewards; here nobody applies them, so the gems drawn never reach the
  // balance.
  EXPECT_EQ(Balance(Currency::Gems), 0) << "opening does not grant";
}

TEST_F(ChestsTest, TheGuaranteeCountsAcrossOpeningsAndRestarts) {
  int& cycle = config->ShopModel->CommonChest.GuaranteeNumber;
  cycle = 3;
  // The third draw is the guarantee and two more follow it, so one is left to the next. That
  // survives the restart, and the next opening begins with G.
  EXPECT_EQ(Open(5), "..G..");
  Restart();
  EXPECT_EQ(Gacha().GetNumberChestsToGuarantee(Common), 1);
  EXPECT_EQ(Open(10), "G..G..G..G");
  EXPECT_EQ(Resolve<DailyQuestsController>().GetControllerByType(TaskType::TodayOpenChests)->TaskData->Progress, 15);

  // A negative cycle makes each draw the guarantee, and zero switches it off, with no division by
  // it.
  cycle = -1;
  EXPECT_EQ(Open(3), "GGG");
  cycle = 0;
  EXPECT_EQ(Open(3), "...");
  EXPECT_THROW(Gacha().OpenChest(ShopChestType::Rune, 1, OpenChestType::Free), std::out_of_range);
}

TEST_F(ChestsTest, TheGuaranteeCountStopsAtTheTopOfItsRange) {
  config->ShopModel->CommonChest.GuaranteeNumber = 3;
  int& count = Progress().ChestRewardData->ClaimedChestAmount[Common];
  // One below the top, so three more chests would overflow the count. It has to stay at the
  // maximum, and the number left to the guarantee must still be at least one.
  count = std::numeric_limits<int>::max() - 1;
  EXPECT_EQ(Open(3).size(), 3u);
  EXPECT_EQ(count, std::numeric_limits<int>::max());
  EXPECT_GE(Gacha().GetNumberChestsToGuarantee(Common), 1);
}

TEST_F(ChestsTest, ARefusedPurchaseLeavesNoTraceOnTheNextChest) {
  Give(Currency::Gems, 70);
  ASSERT_TRUE(Gacha().TryBuyChestFromShop(Common, {Currency::Gems, 50}, 1));
  // 20 gems are left, too few for 50. The free chest opened next must not report the refused
  // price.
  EXPECT_FALSE(Gacha().TryBuyChestFromShop(Common, {Currency::Gems, 50}, 1));
  Open(1);
  EXPECT_EQ(Balance(Currency::Gems), 20);

  std::vector<std::string> payments;
  for (const auto& open : Sent("chest", "open")) {
    payments.push_back(Format("{0}: {1} of {2}", open.str2.Value, open.int2.Value, open.int1.Value));
  }
  // The balance reported is the one before payment, 70 and not 20.
  EXPECT_THAT(payments, testing::ElementsAre("Gems: 50 of 70", "Free: 0 of 0"));
}

TEST_F(ChestsTest, AChestGivenAsARewardIsGrantedAndShownOnlyForTasks) {
  const RewardModel chest = Rewards(R"({"Type": "chest", "ChestId": "prize"})");
  chest.Apply(User(), RewardSource::SHOP);
  // From the shop the reward is granted without a window; the same chest from a daily quest opens
  // one.
  EXPECT_TRUE(windows.empty());
  chest.Apply(User(), RewardSource::DAILY_QUEST);
  EXPECT_EQ(windows.size(), 1u);
  EXPECT_EQ(Balance(Currency::Gems), 100);
  // The prize chest does not count towards the common chest's guarantee, which still has its full
  // ten to go.
  EXPECT_EQ(Gacha().GetNumberChestsToGuarantee(Common), 10);
}

}  // namespace
}  // namespace bw::Game
