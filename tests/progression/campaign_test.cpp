/*
 * Plays through the campaign's progress between runs: upgrades, locations, quests, newly opened
 * features and card rewards. Tests move the player with Win and GoHome, or call a controller
 * directly, then compare balances, progress and recorded windows. Restart makes no save of its
 * own, unlike SaveAndRestart, so whatever outlives it must have been saved by the code under test;
 * several tests repeat a claim after it to show that nothing is paid twice.
 */
#include <limits>

#include "abilities/characters/character_data.h"
#include "progression/collection/collection_window_service.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/open_icons_controller.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run/cards/card_model.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/conf_content.h"
#include "support/economy_test.h"

namespace bw::Game {
namespace {

using testing::ElementsAre;

class CampaignTest : public EconomyTest {
 protected:
  static LocationController& Locations() { return Resolve<LocationController>(); }
  static QuestsController& Quests() { return Resolve<QuestsController>(); }
  static UpgradesController& Upgrades() { return Resolve<UpgradesController>(); }

  // Coming home is what sets off the path quests and the opening of features, so tests call this
  // after changing Progress() by hand.
  static void GoHome() {
    Resolve<Core::ISceneFlowManager>().OnHide(Core::Scene::Core);
    Resolve<Core::ISceneFlowManager>().OnAfterShow(Core::Scene::Meta);
  }
  static void Win() {
    // Moves on first, so that the home screen already finds the next location current.
    Locations().SetNextLocation();
    GoHome();
  }
};

TEST_F(CampaignTest, ThirtyPurchasesMakeARank) {
  Give(Currency::Hard, 1000);
  int rankUps = 0;
  Upgrades().CurrentLevelChanged.Subscribe(scope, [&] { ++rankUps; });
  for (StatName stat : UpgradesController::Stats) {
    // Checked before each stat's purchases: the rank must not rise until the last stat has been
    // bought up.
    EXPECT_EQ(rankUps, 0);
    while (Upgrades().EnoughMoney(false) && !Upgrades().IsMaxLevelIncreased(stat)) Upgrades().IncreaseStatLevel(stat);
  }
  EXPECT_EQ(rankUps, 1);
  // The thirty purchases took 300 of the 1000.
  EXPECT_EQ(Balance(Currency::Hard), 700);
  EXPECT_FALSE(Upgrades().NeedShowNotification()) << "the last rank has nothing to buy";
  EXPECT_EQ(Upgrades().GetCurrentRank(), Upgrades().GetOldRank() + " 1");

  SaveAndRestart();
  EXPECT_EQ(User().UpgradesData->TotalLevel(), 30);
  const StatValues& stats = Resolve<StatsController>().GetAllStatsValues(User().CharacterData->BaseStatsData);
  EXPECT_EQ(stats.at(StatName::Damage), 100 + 20 + 7);
  EXPECT_EQ(stats.at(StatName::MaxHealth), 200 + 200 + 70);
  EXPECT_EQ(stats.at(StatName::Protection), 10 + 3);
}

TEST_F(CampaignTest, ACheckpointPaysItsSizeAndTheSmallerOnesOnce) {
  EXPECT_FALSE(Upgrades().TryShowRewardForCheckpoint(9));
  EXPECT_TRUE(Upgrades().TryShowRewardForCheckpoint(10));
  EXPECT_EQ(windows.at(0).Id, UI::Window::VRRWindow);
  Restart();
  // The reward was taken before the restart, so the same checkpoint is refused and the balances
  // below are those of a single payment.
  EXPECT_FALSE(Upgrades().TryShowRewardForCheckpoint(10));
  EXPECT_THAT((std::array{Balance(Currency::Hard), Balance(Currency::Runes), Balance(Currency::Gems)}),
              ElementsAre(1, 2, 0));
}

TEST_F(CampaignTest, WinsLeadThroughTheLocationsAndOnIntoNewOnes) {
  EXPECT_EQ(Progress().LocationsData.at(1)->CompletedWaves, Core::LocationData::Locked);
  Win();
  // The exchange also clears the flag, so that the check after the replay does not see this win's
  // request.
  EXPECT_TRUE(std::exchange(Locations().NeedNextLocationAnimation, false));
  EXPECT_EQ(Progress().LocationForAnimation, 0);
  EXPECT_EQ(Locations().CurrentLocation().CompletedWaves, 0);

  // An index below the range acts as location 0. The next win goes from 0 to 1, which is already
  // open, so no animation is due; the two after it go from 1 to 2 and then complete 2, the last of
  // three.
  Locations().SetCurrentLocation(-4);
  Win();
  EXPECT_FALSE(Locations().NeedNextLocationAnimation) << "a replay";
  Win();
  Win();
  EXPECT_TRUE(Progress().LastLocationCompleted);
  EXPECT_EQ(Locations().CurrentLocationIndex(), 2);

  // With two more locations configured, loading clears the completed mark and moves on to index 3,
  // the first of the new ones.
  SetLocationCount(5);
  Restart();
  EXPECT_FALSE(Progress().LastLocationCompleted);
  EXPECT_EQ(Locations().CurrentConfLocation()->Index, 3);
  EXPECT_EQ(Locations().CurrentLocation().CompletedWaves, 0);
}

TEST_F(CampaignTest, WinningAnOlderLocationAgainKeepsTheBestOfTheOneBeingPushed) {
  Win();
  Win();
  Progress().MaxTilesPassed = 7;
  Progress().MaxPercentPassed = 11;
  // The bests belong to location 2. Replaying 0 leads to 1, and replaying 1 leads back to 2
  // itself; neither step may reset them.
  for (const int replayed : {0, 1}) {
    Locations().SetCurrentLocation(replayed);
    Win();
    EXPECT_EQ(Locations().CurrentLocationIndex(), replayed + 1);
    EXPECT_EQ(std::pair(Progress().MaxTilesPassed, Progress().MaxPercentPassed), std::pair(7, 11)) << replayed;
  }
}

TEST_F(CampaignTest, APathQuestPaysOnlyForALocationThatWasEntered) {
  Win();
  // The one star so far is for winning location 0. At 49 percent location 1 pays nothing, at 50 it
  // pays its star without having been won.
  Progress().MaxPercentPassed = 49;
  GoHome();
  EXPECT_EQ(Balance(Currency::Stars), 1);
  Progress().MaxPercentPassed = 50;
  GoHome();
  Restart();
  EXPECT_EQ(Balance(Currency::Stars), 2);
  EXPECT_EQ(Quests().GetStataString(1), R"({"win":1,"beat_boss_5_turns":0,"hp50":0})");
  // Location 2 has not been entered, so the percentage reached in location 1 must not count for
  // it.
  EXPECT_EQ(Quests().GetStataString(2), R"({"win":0,"beat_boss_5_turns":0,"hp50":0})");
  EXPECT_EQ(Quests().TotalQuestsCount(), 9);
}

TEST_F(CampaignTest, BossQuestsAreEarnedOnReplaysAndStarTasksPayOnce) {
  // Location 0 is not won yet, so even one turn at full health earns nothing: its
  // beat_boss_5_turns is still 0 further down.
  Quests().UpdateBossDefeatAndHpCompleteQuests(1, 1);
  EXPECT_FALSE(Quests().HasTaskRewardAvailable());
  Win();
  Locations().SetCurrentLocation(0);
  // The stars that the home screen is yet to show stop at the top of their range, as damage may leave them.
  Progress().StarsAnimation = std::numeric_limits<int>::max();
  // Six turns is one too many for the boss quest, while exactly half the health is enough for
  // hp50. The star still reaches the balance, though the animation counter cannot grow.
  Quests().UpdateBossDefeatAndHpCompleteQuests(6, 0.5f);
  EXPECT_EQ(Progress().StarsAnimation, std::numeric_limits<int>::max());
  EXPECT_EQ(Quests().GetStataString(0), R"({"win":1,"beat_boss_5_turns":0,"hp50":1})");
  // Five turns is just enough, which makes three stars: the win, the health and the boss.
  Quests().UpdateBossDefeatAndHpCompleteQuests(5, 1);
  EXPECT_EQ(Balance(Currency::Stars), 3);

  EXPECT_TRUE(Quests().TaskRewardAvailable("one"));
  Quests().CompleteTask("one", true);
  Restart();
  Quests().CompleteTask("one", true);
  EXPECT_EQ(Balance(Currency::Gems), 9);
  // Three stars were enough for task one but not for the next in line.
  EXPECT_EQ(Quests().GetFirstNotCompleteTask()->Id, "six");
  EXPECT_FALSE(Quests().HasTaskRewardAvailable());
}

TEST_F(CampaignTest, FeaturesOpenOnceAndArePresentedInTheirOrder) {
  // Runs each queued action at once, so that the windows it opens are recorded.
  Core::GlobalActionService::AddedAction.Subscribe(scope, [](const Core::GameAction& queued) { queued.Action(); });
  Progress().MaxTilesPassed = 5;
  GoHome();
  EXPECT_THAT(User().OpenMechanicsData->Mechanics, ElementsAre(MechanicType::Home));
  EXPECT_EQ(Resolve<CollectionWindowService>().TreeOpenAtLevel(CardTreeType::Curse), 2);

  Win();
  Restart();
  GoHome();
  ASSERT_EQ(windows.size(), 1u);
  // One window carries both features, in order. The cast throws unless the argument is exactly
  // this vector type.
  const auto shown = std::any_cast<std::vector<OpenIconItem>>(windows[0].Argument);
  EXPECT_EQ(shown.at(0).Icon, "curse");
  EXPECT_EQ(shown.at(1).MetaTab, UI::MetaTabs::Shop);
  EXPECT_TRUE(Resolve<OpenIconsController>().IsTutorialStartConditionTrue("Shop"));
  EXPECT_FALSE(Resolve<OpenIconsController>().IsTutorialStartConditionTrue("shop"));
  // The level to wait for, 2 above, is gone once the tree has opened.
  EXPECT_FALSE(Resolve<CollectionWindowService>().TreeOpenAtLevel(CardTreeType::Curse));
}

TEST_F(CampaignTest, ACollectedCardPaysOnceByItsRarity) {
  Progress().CardsData->RewardNotCollectedCards = {"nova"};
  // No reward is configured for Rare, so the claim fails with an error. It must leave the card
  // uncollected, since the Epic claim below still pays.
  EXPECT_FALSE(Resolve<CollectionWindowService>().CollectReward({.Id = "nova", .Rarity = CardRarity::Rare}));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to find a reward for a card with rarity Rare")));

  const CardModel nova{.Id = "nova", .Rarity = CardRarity::Epic};
  EXPECT_TRUE(Resolve<CollectionWindowService>().CollectReward(nova));
  Restart();
  EXPECT_FALSE(Resolve<CollectionWindowService>().CollectReward(nova));
  EXPECT_FALSE(Resolve<CollectionWindowService>().NeedShowNotification());
  EXPECT_EQ(Balance(Currency::Gems), 25);
}

}  // namespace
}  // namespace bw::Game
