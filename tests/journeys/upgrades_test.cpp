// The Upgrades tab: buying, holding, the chests on the bar and the rank-up.
#include "drive/bot.h"
#include "home_ui/upgrades/upgrade_card.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "support/home_test.h"

namespace bw {
namespace {

// OpenWith edits the saved data before the game starts and then opens the tab. Progress reads the
// live data, so a test can compare it with what the cards show. Card gives the component itself,
// for input that a plain tap cannot make.
class Upgrades : public HomeTest {
 protected:
  // The price is the same for these purchases whatever the level: 51 gold pays for two and leaves
  // 1.
  static constexpr int Price = 25;

  // With that many purchases of each stat behind him, and the chests that they have passed.
  void OpenWith(int gold, int attack = 0, int health = 0, int defence = 0) {
    // The last collected chest is set after the three levels because TotalLevel is computed from
    // them. With 10, 10 and 9 it becomes 29, so no earlier chest is due when the tab opens.
    drive::ReachHome(game, 1, [&](Core::UserData& user) {
      drive::SetBalance(user, Currency::Hard, gold);
      Game::UpgradesData& progress = *user.UpgradesData;
      progress.AttackLevel += attack;
      progress.HpLevel += health;
      progress.DefLevel += defence;
      progress.LastCollectedCheckpointChest = progress.TotalLevel();
    });
    EXPECT_EQ(game.IsVisible("UpgradesTab/Badge"), gold >= Price);
    Open("UpgradesTab");
  }

  static Game::UpgradesData& Progress() { return *User().UpgradesData; }
  UI::UpgradeCard& Card(std::string_view name) { return game.Find(name)->Get<UI::UpgradeCard>(); }
};

TEST_F(Upgrades, ATapBuysOnceUntilTheGoldIsGone) {
  OpenWith(2 * Price + 1);
  EXPECT_EQ(game.TextOf("DamageCard/Level"), "Level 0");
  Open("DamageCard");
  Open("MaxHealthCard");
  EXPECT_EQ(game.TextOf("DamageCard/Level"), "Level 1");
  EXPECT_EQ(game.TextOf("LevelBubble"), "2");
  // 51 - 2 * 25 leaves 1 gold, too little for a third card.
  EXPECT_FALSE(game.CanTap("ProtectionCard"));
  Open("HomeTab");
  EXPECT_FALSE(game.IsVisible("UpgradesTab/Badge"));

  // The restart shows that both the levels and the spent gold reached the save.
  RestartAtHome();
  EXPECT_EQ(Progress().TotalLevel(), 2);
  EXPECT_EQ(Wallet().GetValue(Currency::Hard), 1);
}

TEST_F(Upgrades, AHeldCardRepeatsAfterAPauseAndAsksForGoldOnlyOnce) {
  OpenWith(8 * Price);
  Scope scope;
  int requests = 0;
  Wallet().NotEnoughMoney.Subscribe(scope, [&] { ++requests; });

  // No pointer-up follows, so the card stays held through both waits. The gold covers eight
  // purchases; the attempt after them raises NotEnoughMoney, and holding on must not raise it
  // again.
  Card("DamageCard").OnPointerDown({});
  game.Wait(0.45);
  EXPECT_EQ(Progress().TotalLevel(), 1);
  game.Wait(2);
  EXPECT_EQ(Progress().TotalLevel(), 8);
  EXPECT_EQ(requests, 1);
}

TEST_F(Upgrades, TheThirtiethPurchaseRanksUp) {
  // Gold for ten purchases rules out a lack of money as the reason for the refused second one.
  OpenWith(10 * Price, 10, 10, 9);
  game.Tap("ProtectionCard");
  // Calling Clicked on the component goes round the tap, so the purchase itself has to be refused
  // while the total stands at 30.
  Card("DamageCard").Clicked(Game::StatName::Damage);
  EXPECT_EQ(Progress().TotalLevel(), 30) << "nothing is sold during the rank-up";

  game.Until("LevelUpPanel");
  game.TapAt({270, 600});
  game.Until("LevelUpPanel/Continue");
  EXPECT_EQ(game.TextOf("LevelUpPanel/NewRank"), game.TextOf("CurrentRank"));
  Open("LevelUpPanel/Continue");
  EXPECT_FALSE(game.IsVisible("LevelUpPanel"));
  Open("DamageCard");
  EXPECT_EQ(game.TextOf("LevelBubble"), "31");

  RestartAtHome();
  EXPECT_EQ(Progress().CurrentLevel, 1);
}

TEST_F(Upgrades, TheRankUpPanelComesEvenWhenTheWindowClosesFirst) {
  OpenWith(Price, 10, 10, 9);
  // This purchase is the thirtieth, and the tab is left straight after it, so the panel has to
  // come up over another tab.
  game.Tap("ProtectionCard");
  game.Tap("HomeTab");
  game.Until("LevelUpPanel/Continue", 3);
}

TEST_F(Upgrades, AChestPaysOnceEvenWhenTheWindowClosesFirst) {
  // With nine levels bought, the next purchase reaches the chest of level 10.
  OpenWith(Price, 9);
  Open("Checkpoint/Chest");
  Open("MultipleResourcesDescriptionPanel/Close");
  game.Tap("MaxHealthCard");
  game.Tap("HomeTab");
  Collect("VRRWindow");
  EXPECT_EQ(Progress().LastCollectedCheckpointChest, 10);

  // Coming back to the tab must not find the same chest due again.
  Open("UpgradesTab");
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("VRRWindow"));
}

TEST_F(Upgrades, TwoChestsDueAtOnceOpenOneAfterTheOtherAndEachPays) {
  // As a start after a kill during a chest's opening leaves them, or a damaged save: the last chest collected behind.
  drive::ReachHome(game, 1, [](Core::UserData& user) {
    // At level 20 with -1 as the last chest, those of levels 10 and 20 are both due.
    Game::UpgradesData& progress = *user.UpgradesData;
    progress.AttackLevel += 10;
    progress.HpLevel += 10;
    progress.LastCollectedCheckpointChest = -1;
  });
  // The chest of level 20 pays runes or a key.
  const auto secondChestPaid = [] {
    return Wallet().GetValue(Currency::Runes) + Wallet().GetValue(Currency::SilverKeys) +
           Wallet().GetValue(Currency::GoldKeys);
  };
  Open("UpgradesTab");
  Collect("VRRWindow");
  EXPECT_EQ(Progress().LastCollectedCheckpointChest, 10);
  // Taken between the two collections, so that the first chest's reward cannot count for the
  // second.
  const int64_t before = secondChestPaid();
  Collect("VRRWindow");
  EXPECT_EQ(Progress().LastCollectedCheckpointChest, 20);
  EXPECT_GT(secondChestPaid(), before);
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("VRRWindow"));
}

TEST_F(Upgrades, ARankThatDidNotFollowItsLastPurchaseComesAtTheNextStart) {
  // Thirty levels are written without touching CurrentLevel, so the rank of 1 comes from the start
  // itself and adds no level.
  OpenWith(100 * Price, 10, 10, 10);
  EXPECT_EQ(Progress().CurrentLevel, 1);
  EXPECT_EQ(Progress().TotalLevel(), 30);
  EXPECT_TRUE(game.CanTap("DamageCard"));
}

TEST_F(Upgrades, CountersAtTheTopOfTheirRangeStayThereThroughPurchasesAndRuns) {
  constexpr int64_t Top = std::numeric_limits<int64_t>::max();
  constexpr int TopOfInt = std::numeric_limits<int>::max();
  OpenWith(100 * Price);
  Game::UpgradesData& upgrades = Progress();
  // One more step up from here would overflow, so each purchase below has to stop at the top.
  upgrades.AttackValue = upgrades.HpValue = upgrades.DefValue = Top;
  User().GameData->WinsInRow = User().GameData->LoseInRow = Top;
  const auto tasks = [] {
    // The list is a copy, but its elements are pointers, so the writes below reach the tasks
    // themselves.
    auto all = User().AchievementsData->GameTasks;
    std::ranges::copy(User().DailyQuestsData->GameTasks, std::back_inserter(all));
    return all;
  };
  // With no tasks the loops over them would pass without checking anything.
  ASSERT_FALSE(tasks().empty());
  for (const auto& task : tasks()) task->Progress = TopOfInt;

  for (const char* card : {"DamageCard", "MaxHealthCard", "ProtectionCard"}) Open(card);
  EXPECT_EQ(upgrades.AttackValue, Top);
  EXPECT_EQ(upgrades.HpValue, Top);
  EXPECT_EQ(upgrades.DefValue, Top);

  const auto score = drive::Bot(game).Play(2);
  const Core::UserGameData& progress = *User().GameData;
  // Two wins keep WinsInRow at Top and clear LoseInRow. A win and then a loss clear both old
  // counts and leave 1 loss, so the larger is 1.
  EXPECT_EQ(std::max(progress.WinsInRow, progress.LoseInRow), score.Wins == 1 ? 1 : Top)
      << "two runs alike stay at the top, where one of each begins the count again";
  EXPECT_GE(std::min(progress.WinsInRow, progress.LoseInRow), 0);
  for (const auto& task : tasks()) EXPECT_GE(task->Progress, 0) << task->Id;
}

}  // namespace
}  // namespace bw
