/*
 * Grants rewards, spends money and edits saved state in a running game, then checks what the
 * player owns, what the screen shows and what is written to the save. Reward lists come either as
 * JSON in the form the content uses or as models built in place, and reach the player through the
 * reward controller or straight through Apply. The balance and the amount on view are separate: a
 * grant changes the first at once, while the second may wait for a window to close, a delay or a
 * release. Tests that restart the game check that the state survives the trip through the save.
 */
#include "abilities/characters/character_data.h"
#include "economy/energy/energy_controller.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/offers/offer_records.h"
#include "economy/rewards/meta_value_data.h"
#include "economy/rewards/reward_controller.h"
#include "economy/shop/gacha_controller.h"
#include "economy/shop/shop_records.h"
#include "engine/json/serialize.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_controller.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "services/analytics/statistic_data.h"
#include "support/economy_test.h"
#include "ui/rewards/reward_window_params.h"

namespace bw::Game {
namespace {

using testing::ElementsAre;
using RewardsTest = EconomyTest;

TEST_F(RewardsTest, AListSkipsUnknownTypesAndSurvivesBeingWritten) {
  // Types 0, 4 and 11 and the entry without a type are dropped without an error, so gold,
  // equipment and the chest remain, in the order written.
  const RewardModel list = Rewards(R"({"Type": 0}, {"Type": 1, "Value": 250}, {"Type": 4}, {"Value": 3}, {"Type": 11},
                                      {"Type": 3, "Id": "sword", "Rarity": 2, "Level": 3}, {"Type": 6, "ChestId": "a"})");
  EXPECT_EQ(RewardController::GetStataForRewards(list), "Gold/Equip/Chest");
  EXPECT_EQ(list.GetReward<EquipReward>()->GetViewKey(), "sword_icon");

  const auto read = FromJson<RewardModel>(ToJson(list));
  // Comparing the two texts shows that nothing skipped comes back and nothing kept is lost.
  EXPECT_EQ(ToJson(read), ToJson(list));
  EXPECT_EQ(read.GetRewardByType(RewardType::gold)->Value, 250);
  EXPECT_EQ(read.GetReward<EquipReward>()->GetViewKey(), "sword_icon");
  EXPECT_EQ(read.GetReward<EquipReward>()->Equip->GetCurrentLimit(), 2) << "linked to the catalogue again";
  // Only the type is read leniently. A known type with a malformed value fails the whole list.
  EXPECT_THROW(Rewards(R"({"Type": 1, "Value": []})"), JsonError);
}

TEST_F(RewardsTest, EachCurrencyReachesItsOwnBalanceAndIsReported) {
  // Each amount differs, so two currencies swapped by mistake would show up in the string below.
  const RewardModel list = Rewards(R"({"Type": 1, "Value": 1}, {"Type": 2, "Value": 2}, {"Type": 7, "Value": 3},
    {"Type": 5, "Value": 4}, {"Type": 9, "Value": 5}, {"Type": 10, "Value": 6}, {"Type": 8, "Value": 7})");
  list.SetAdditionalRewardSource("gift");
  // Whatever the start of the game reported is dropped here, or the count of seven changes would
  // include it.
  events.clear();
  Resolve<RewardController>().ApplyReward(list, RewardSource::SHOP);

  // Energy starts at its full 10, so the 7 granted make 17: a reward may go over the maximum.
  // Stars are not in the list and stay at 0.
  EXPECT_EQ(User().StatisticData->CurrencyString,
            "Hard_1/Runes_2/Gems_3/Scrolls_4/SilverKeys_5/GoldKeys_6/Energy_17/Stars_0");
  const auto changes = Sent("balance", "change");
  ASSERT_EQ(changes.size(), 7u);
  EXPECT_EQ(changes.front().str2.Value, "SHOP");
  EXPECT_EQ(changes.front().str3.Value, "gift");
  EXPECT_EQ(changes.back().str3.Value, "") << "energy has no target";
}

TEST_F(RewardsTest, CollectingReleasesOnlyThatSourceAndOpensTheNextWindow) {
  auto& rewards = Resolve<RewardController>();
  // An empty reward opens no window, so the player never has to close one that shows nothing.
  rewards.ApplyRewardWithWindow({}, RewardSource::SHOP);
  EXPECT_TRUE(windows.empty());

  // This grant has another source and no window. Its 5 must stay hidden when the SHOP window below
  // is closed.
  rewards.ApplyReward(RewardModel(Make<GoldReward>(5)), RewardSource::STAR_REWARD);
  rewards.ApplyRewardWithWindow(RewardModel(Make<GoldReward>(100)), RewardSource::SHOP,
                                {.onCloseWindow = UI::Window::UpgradesWindow});
  EXPECT_EQ(Wallet().GetViewValue(Currency::Hard), 0);

  // Closing is done by hand through the callback that the window was given. It releases the SHOP
  // gold only, so the view shows 100 and not 105, and then the follow-up window opens.
  std::any_cast<UI::RewardWindowParams>(windows.at(0).Argument).OnClose();
  Step(2);
  EXPECT_EQ(Wallet().GetViewValue(Currency::Hard), 100);
  EXPECT_EQ(windows.at(1).Id, UI::Window::UpgradesWindow);
  Restart();
  // The balance held both amounts all along, so the 5 that were never released on screen are not
  // lost by a restart.
  EXPECT_EQ(Balance(Currency::Hard), 105);
}

TEST_F(RewardsTest, ASecondGrantOfAnItemDoesNotCopyWhatThePlayerMadeOfTheFirst) {
  const RewardModel gift = Rewards(R"({"Type": "equip", "Id": "sword", "Rarity": 1, "Active": true})");
  // A reference to the live list, so the grants below appear in it without asking again.
  auto& owned = Progress().EquipsData->Equips;
  gift.Apply(User(), RewardSource::NONE);
  EXPECT_TRUE(owned.at(0)->Active);
  owned.at(0)->Level = 4;
  owned.at(0)->LimitLevel = 1;

  // The same reward object is applied twice. Each time it must hand out a fresh item, at level 1
  // with limit 0, and not one that shares or copies the state of the first. The second is not
  // active either, though the gift asks for it, as the first already is.
  gift.Apply(User(), RewardSource::NONE);
  EXPECT_EQ(owned.at(1)->Level, 1);
  EXPECT_EQ(owned.at(1)->LimitLevel, 0);
  EXPECT_FALSE(owned.at(1)->Active);

  // An id that the catalogue does not know adds nothing and logs an error, and the two items
  // already owned stay.
  Rewards(R"({"Type": "equip", "Id": "ghost"})").Apply(User(), RewardSource::NONE);
  EXPECT_EQ(owned.size(), 2u);
  EXPECT_THAT(TakeErrors(), ElementsAre("No model for ghost"));
}

TEST_F(RewardsTest, OnlyTheLocationBeingPlayedTowardsIsMeasuredByTheBestShare) {
  const auto& chests = Resolve<LevelRewardsController>();
  // Location 0 is completed, so its chests are ready whatever the best share says. The 49 % counts
  // towards location 1, the next one.
  Progress().MaxCompletedLocationIndex = 0;
  Progress().MaxPercentPassed = 49;
  EXPECT_TRUE(chests.HasNotCollectedLevelReward(0));
  Progress().LocationsRewards.push_back({0, 0});
  EXPECT_FALSE(chests.HasNotCollectedLevelReward());
  // The first location with something left to collect is 1, even though nothing there is ready yet
  // at 49 %.
  EXPECT_EQ(chests.GetFirstLocationWithNotCollectedReward(), 1);

  // One percent more makes a chest of location 1 ready. Location 2 has not been reached, so the
  // share does not count for it.
  Progress().MaxPercentPassed = 50;
  EXPECT_TRUE(chests.HasNotCollectedLevelReward(1));
  EXPECT_FALSE(chests.HasNotCollectedLevelReward(2)) << "not even a chest at 0 %";
  EXPECT_FALSE(chests.IsLevelRewardReady(1, 7, 1));
}

TEST_F(RewardsTest, OfferTimesAreSavedAsDates) {
  // The value is in milliseconds and falls on a leap day, so both the fraction and the calendar
  // are tested.
  User().OffersSave->OfferDurations["a"] = {1'709'210'096'789};
  SaveAndRestart();
  EXPECT_THAT(saves.back(), testing::HasSubstr(R"({"a":"2024-02-29T12:34:56.789Z"})"));
  // A time that was never set is written as the first day of year 1 and must read back equal to a
  // default DateTime.
  EXPECT_THAT(saves.back(), testing::HasSubstr(R"("AdsFreeOfferDuration":"0001-01-01T00:00:00.000Z")"));
  EXPECT_EQ(User().OffersSave->OfferDurations.at("a").UnixMilliseconds, 1'709'210'096'789);
  EXPECT_EQ(User().OffersSave->AdsFreeOfferDuration, DateTime{});
  // 2023 had no 29 February. Such a date is refused and not moved to 1 March.
  EXPECT_THROW(FromJson<DateTime>(R"("2023-02-29T00:00:00")"), JsonError);
}

TEST_F(RewardsTest, ACounterShowsHeldBackAmountsLater) {
  MetaValueData stars;
  // Added before anyone subscribes, so these 100 are missing from the list of shown changes.
  stars.AddValue(100);
  std::vector<std::pair<int64_t, int64_t>> shown;
  stars.ViewCoinsAmountChanged.Subscribe(scope, [&](int64_t from, int64_t to) { shown.emplace_back(from, to); });

  EXPECT_FALSE(stars.Spend(101, 0));
  EXPECT_TRUE(stars.Spend(30, 0));
  // The value grows at once, but the view stays at 70 until two seconds have passed: not yet at
  // 1.9, but by 2.1.
  stars.Add(50, 2.f);
  Wait(1.9f);
  EXPECT_EQ(stars.GetViewValue(), 70);
  Wait(0.2f);
  // Both amounts are held under one source. Their release sends a single notification, whose start
  // already includes the 1: from 121 to 125.
  stars.Add(1, RewardSource::SHOP);
  stars.Add(4, RewardSource::SHOP);
  stars.ReleaseDelayedStars(RewardSource::SHOP, 0);
  Step(2);

  EXPECT_THAT(shown, ElementsAre(std::pair(100, 70), std::pair(70, 120), std::pair(121, 125)));
  // The value is 100 - 30 + 50 + 1 + 4 = 125. The received total counts only what came in, 100 +
  // 50 + 1 + 4 = 155, so spending does not lower it.
  EXPECT_EQ(ToJson(stars), R"({"value":125,"received":155})");
}

// A price below nothing would pay for the purchase, whatever the content says: every spend refuses it.
TEST_F(RewardsTest, NoSpendOfAPriceBelowNothingPays) {
  // A plain comparison would let this through: 893 is more than the price, and subtracting it
  // would leave 1,000,000,893.
  config->UpgradesModel->Upgrades[0].Cost = -1'000'000'000;
  Give(Currency::Hard, 893);
  auto& upgrades = Resolve<UpgradesController>();
  EXPECT_FALSE(upgrades.EnoughMoney(true));
  upgrades.IncreaseStatLevel(StatName::Damage);
  EXPECT_EQ(Balance(Currency::Hard), 893);

  // The same rule holds in the wallet itself, for energy as well as for the ordinary currencies.
  for (const Currency currency : {Currency::Hard, Currency::Gems, Currency::Energy}) {
    const int64_t before = Balance(currency);
    EXPECT_FALSE(Wallet().SpendMoney({currency, -5}, "test", 0, RewardSource::SHOP, true));
    EXPECT_EQ(Balance(currency), before);
  }
  MetaValueData stars;
  EXPECT_FALSE(stars.Spend(-5, 0));
  EXPECT_EQ(stars.GetValue(), 0);
}

// Whatever the rules between runs write, a restart reads back whole: a key that is written but not read, or read
// differently, shows here as a second save that differs from the first.
TEST_F(RewardsTest, EverythingBetweenRunsIsReadBackAsItWasWritten) {
  for (Currency currency : {Currency::Hard, Currency::Gems, Currency::Runes, Currency::SilverKeys}) Give(currency, 500);
  // The steps from here on move as many parts of the state as they can away from their defaults,
  // because a key that is lost but held its default would go unnoticed.
  ASSERT_TRUE(Resolve<EnergyController>().TrySpendPlayEnergy());
  Resolve<UpgradesController>().IncreaseStatLevel(StatName::Damage);
  Resolve<UpgradesController>().TryShowRewardForCheckpoint(10);
  Resolve<RewardController>().ApplyReward(
      Resolve<GachaController>().OpenChest(ShopChestType::Common, 4, OpenChestType::Free), RewardSource::SHOP);
  const auto sword = GiveItem("sword", Rarity::Rare);
  Resolve<EquipController>().EquipItem(sword);
  Wallet().SpendMoney({Currency::Hard, 30}, "test");
  Resolve<AchievementsController>().Feed(TaskType::TotalKillEnemies, 12);
  Resolve<QuestsController>().CompleteTask("one", false);
  Progress().LocationsRewards.push_back({0, 1});
  Progress().CardsData->RewardNotCollectedCards = {"nova"};
  User().OpenMechanicsData->Mechanics.push_back(MechanicType::Shop);
  User().ShopData->CommonChestFreeClaimedTime = now;
  User().ShopData->LastShopTab = ShopWindowTab::Chests;
  // The clock counts seconds and a date holds milliseconds, hence the factor. The offer ends an
  // hour from now.
  User().OffersSave->OfferDurations["second_wind"] = {now * 1000 + 3'600'000};
  User().OffersSave->BoughtOffers = {"island_2"};

  Resolve<StatsController>().GetAllStatsValues(User().CharacterData->BaseStatsData);  // the summary that a start renews

  // Taken after the last change and before the restart. Anything changed between this line and the
  // save would show up as a false difference.
  const std::string written = User().Serialize();
  SaveAndRestart();
  EXPECT_EQ(User().Serialize(), written);
}

}  // namespace
}  // namespace bw::Game
