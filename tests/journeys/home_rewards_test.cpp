// Claiming by taps: daily quests, achievements, star rewards and island chests; and the bot, which claims them all.
#include <filesystem>

#include "drive/bot.h"
#include "drive/save_watch.h"
#include "economy/energy/energy_controller.h"
#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/rewards/reward_enums.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/format.h"
#include "engine/text/text_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home_ui/collection/collection_views.h"
#include "platform/headless/stepped_clock.h"
#include "platform/posix/temp_folder.h"
#include "progression/collection/collection_records.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "progression/equipment/equip_data.h"
#include "progression/star_quests/quest_records.h"
#include "progression/star_quests/quests_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/tasks/task_records.h"
#include "progression/upgrades/upgrade_records.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run/cards/card_model.h"
#include "run/cards/card_names.h"
#include "shell/scenes/scene.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_data.h"
#include "state/player/user_game_data.h"
#include "support/home_test.h"

namespace bw {
namespace {

// Drives the whole game headless: each test has drive::ReachHome set up a player at the home
// screen, taps nodes by name, and checks both what is shown and what the player's data holds. Many
// tests end with RestartAtHome, which shows that a claim outlives the session. The helpers look up
// their object on each call instead of keeping it, so they can be used again after a restart.
class HomeRewards : public HomeTest {
 protected:
  // Given to ReachHome as the number of islands won: with 4, islands 1 to 4 can be replayed and
  // island 5 is the one being played towards.
  static constexpr int EverythingOpen = 4;

  static Core::UserGameData& Progress() { return *User().GameData; }
  static Game::DailyQuestsController& Daily() { return Resolve<Game::DailyQuestsController>(); }
  static Game::AchievementsController& Achievements() { return Resolve<Game::AchievementsController>(); }
  // The number of the last island, whatever the content holds.
  static int LastIsland() { return Resolve<Core::IConfigsController>().SystemModel().Levels; }
};

TEST_F(HomeRewards, ADailyQuestRisesWhenDoneAndSinksWhenClaimed) {
  drive::ReachHome(game, EverythingOpen);
  Open("QuestsButton");
  EXPECT_FALSE(game.IsVisible("dailyQuest_tab/Badge"));
  // The third quest is taken because it has room to rise: once done, its row must stand at index 0
  // or 1.
  const auto quest = Daily().GetActiveControllers().at(2);
  // The row is held by reference, so its place can be read again after the list is sorted anew.
  const Ref<Node> row = game.Find(quest->GetId());
  // The quest's full count is applied at once, which completes it; the step that follows gives the
  // window a frame to move the row and light the badge.
  quest->Apply(quest->TaskModel->Count);
  game.Step();
  const int placeWhenDone = row->SiblingIndex();
  EXPECT_LT(placeWhenDone, 2);
  EXPECT_TRUE(game.IsVisible("dailyQuest_tab/Badge"));

  game.Tap(quest->GetId() + "/Claim");
  Collect();
  EXPECT_GT(row->SiblingIndex(), placeWhenDone);
  EXPECT_FALSE(game.IsVisible("dailyQuest_tab/Badge"));
  Open("GameTasksWindow/Go");
  EXPECT_FALSE(game.IsVisible("GameTasksWindow"));

  // The id is copied out before the restart, as the controllers are fetched anew after it. The
  // loop then also fails if a quest that nobody claimed comes back as claimed.
  const std::string id = quest->GetId();
  RestartAtHome();
  for (const auto& each : Daily().GetActiveControllers()) EXPECT_EQ(each->IsRewardClaimed(), each->GetId() == id);
}

// The claim, its reward and its count towards the day's claims reach the disk in one save: the watch fails the
// driver at any frame whose save holds one without the others. The watch cannot tell a count that comes a frame after
// its claim, so the game is also killed at the end of each of the claim's first frames: each start after a kill finds
// the claim and its count, or neither.
TEST_F(HomeRewards, AClaimIsSavedTogetherWithWhatItCounts) {
  drive::ReachHome(game, EverythingOpen, [](Core::UserData& user) {
    // The day is cut down to two quests: daily_play, with enough progress to be claimed, and one
    // that counts the day's claims. The claim of the first must therefore raise the second from 0
    // to 1.
    Game::DailyQuestsData& day = *user.DailyQuestsData;
    day.GameTasks = {Make<Game::GameTaskData>("daily_play"), Make<Game::GameTaskData>("daily_dailies")};
    day.GameTasks.front()->Progress = 3;
    day.UpdateTime = SteppedClock::DefaultStart / 1000;
  });
  Open("QuestsButton");
  // The watch starts after the window is open and before the tap, so the claim's first save is
  // already under it.
  game.WatchSaves();
  game.Tap("daily_play/Claim");
  std::vector<std::unique_ptr<TempFolder>> kills;  // the folder as a kill at the end of each frame would leave it
  for (int frame = 0; frame < drive::SaveWatch::FramesAfter; ++frame) {
    // No step is taken before the first copy, so kills[0] holds the folder as the tap itself left
    // it.
    if (frame > 0) game.Step();
    // The vector owns the temporary folders, which keeps every copy on disk until the second loop
    // has started the game from it.
    std::filesystem::copy(game.Folder(), kills.emplace_back(std::make_unique<TempFolder>())->Path(),
                          std::filesystem::copy_options::recursive);
  }
  Collect();
  // Proves that the watch did see a daily quest claim; without this, a watch that noticed nothing
  // would pass too.
  EXPECT_THAT(game.Watch()->Summary(), testing::HasSubstr("DAILY_QUEST=1"));
  const auto counted = [] {
    const auto dailies = Daily().GetControllerByType(Game::TaskType::TodayCompleteDailies);
    // A missing quest gives -1, which matches neither 0 nor 1, so it can't be mistaken for a quest
    // without progress.
    return dailies ? dailies->TaskData->Progress : -1;
  };
  const auto claimed = [] {
    for (const auto& quest : Daily().GetActiveControllers())
      if (quest->GetId() == "daily_play") return quest->IsRewardClaimed();
    return false;
  };

  RestartAtHome();
  EXPECT_TRUE(claimed());
  EXPECT_EQ(counted(), 1);

  for (size_t frame = 0; frame < kills.size(); ++frame) {
    SCOPED_TRACE(testing::Message() << "killed at the end of frame " << frame);
    game.Restart([&] {
      // The folder is emptied first, so that no file written in the round before mixes with the
      // copied state.
      std::filesystem::remove_all(game.Folder());
      std::filesystem::copy(kills[frame]->Path(), game.Folder(), std::filesystem::copy_options::recursive);
    });
    drive::SettleAtHome(game);
    // Only two pairs pass: claimed with a count of 1, or unclaimed with a count of 0.
    EXPECT_EQ(counted(), claimed() ? 1 : 0);
  }
}

TEST_F(HomeRewards, AClaimedAchievementGivesWayToTheNextOfItsChain) {
  drive::ReachHome(game, EverythingOpen);
  // 30 kills complete the first achievement of the chain but not the second, which needs 75. The
  // same total carries over, hence "30/75" below and no badge once the first is claimed.
  Achievements().Feed(Game::TaskType::TotalKillEnemies, 30);
  EXPECT_TRUE(game.IsVisible("QuestsButton/Badge"));
  const int64_t runes = Wallet().GetValue(Currency::Runes);
  Open("QuestsButton");
  Open("achievements_tab");
  game.Tap("enemies_1/Claim");
  Collect();
  // The start value is the real balance, but the check reads the view value, so the shown amount
  // must have caught up with the 50 runes as well.
  EXPECT_EQ(Wallet().GetViewValue(Currency::Runes), runes + 50);
  EXPECT_FALSE(game.IsVisible("enemies_1"));
  EXPECT_EQ(game.TextOf("enemies_2/Value"), "30/75");
  Open("GameTasksWindow/Back");
  EXPECT_FALSE(game.IsVisible("QuestsButton/Badge"));
}

TEST_F(HomeRewards, StarRewardsAreClaimedFromTheFooterAndFromThePopUp) {
  drive::ReachHome(game, EverythingOpen);
  // Five stars cover the rewards at 2 and 4 but not the one at 6. The footer claims the first, the
  // pop-up the second, and the footer then asks for 6 - 5 = 1 more.
  drive::SetBalance(User(), Currency::Stars, 5);
  Open("StarQuests");
  game.Tap("NextReward");
  Collect();
  Open("AllRewards");
  EXPECT_TRUE(game.IsVisible("stars_2/Taken"));
  EXPECT_FALSE(game.IsVisible("stars_6/Claim"));
  game.Tap("stars_4/Claim");
  Collect();
  Open("StarsPopUp/Close");
  EXPECT_EQ(game.TextOf("NextReward/Description"), "Earn <sprite=0>1 more for this reward");
  Open("MetaQuestsWindow/Back");
  game.Until("StarQuests");
  EXPECT_FALSE(game.IsVisible("StarQuests/Badge"));

  RestartAtHome();
  EXPECT_EQ(Progress().QuestsTasksData.size(), 2u);
}

TEST_F(HomeRewards, OnlyIslandsThatAreWonCanBeReplayedAndTheLastOnceItIsOpen) {
  // The search starts from the window and names the island's row, so a Start button elsewhere
  // can't answer for it.
  const auto canStart = [&](int island) {
    return game.Find("MetaQuestsWindow")->Find(Format("Island{0}", island))->Find("Start")->ActiveInHierarchy();
  };
  drive::ReachHome(game, EverythingOpen);
  Open("StarQuests");
  EXPECT_TRUE(canStart(4));
  EXPECT_FALSE(canStart(5));
  EXPECT_FALSE(canStart(LastIsland()));

  const int64_t energy = Wallet().GetValue(Currency::Energy);
  Ref<ui::Button> start = game.Find("Island4/Start")->Get<ui::Button>();
  // The clicks are sent straight to the button with no frame between them, so the second arrives
  // before the scene can change. Only one run's price of 5 may be gone.
  start->Clicked();
  start->Clicked();
  EXPECT_EQ(Wallet().GetValue(Currency::Energy), energy - 5) << "a second tap spends nothing";
  game.Until([] { return Resolve<Core::ISceneFlowManager>().CurrentScene() == Core::Scene::Core; }, "the run");
  // Islands are numbered from 1 on screen, but the index counts from 0, so island 4 is stored as
  // 3.
  EXPECT_EQ(Progress().CurrentLocationIndex, 3);

  drive::ReachHome(game, LastIsland() - 1);
  Open("StarQuests");
  EXPECT_TRUE(canStart(LastIsland()));
}

TEST_F(HomeRewards, EnergyEarnedByAnAdForAReplayIsCollectedBeforeTheRun) {
  drive::ReachHome(game, EverythingOpen);
  const int all = static_cast<int>(Wallet().GetValue(Currency::Energy));
  // With no energy left, starting a replay brings up the panel that offers energy for an ad.
  Resolve<Game::EnergyController>().TrySpendEnergy(all, "", Game::RewardSource::NONE);
  Open("StarQuests");
  Open("Island4/Start");
  // Waits for the ad to appear, leaves it open for the given time, closes it and allows a second
  // for the outcome. One second counts as skipping; four earn the reward.
  const auto watchAdFor = [&](double seconds) {
    game.Tap("WatchAd");
    game.Until("AdCard");
    game.Wait(seconds);
    game.Tap("AdCard/Close");
    game.Wait(1);
  };
  watchAdFor(1);
  EXPECT_EQ(Wallet().GetValue(Currency::Energy), 0) << "a skipped ad pays nothing";
  watchAdFor(4);
  Collect();
  EXPECT_FALSE(game.IsVisible("MetaBuyEnergyPanel"));
  EXPECT_EQ(Wallet().GetValue(Currency::Energy),
            Resolve<Core::IConfigsController>().SystemModel().EnergyModel->EnergyAdReward);

  Open("Island4/Start");
  game.Until("DicePanel");
  // The reward was collected at home, so its window must not turn up over the run.
  EXPECT_FALSE(game.IsVisible("RewardWindow"));
}

TEST_F(HomeRewards, IslandChestsAreClaimedOneByOneOrTogetherAsFarAsThePlayerHasCome) {
  drive::ReachHome(game, 2, [](Core::UserData& user) {
    // Two islands are won and the third is walked to 40%. The pairs are claimed chests, with the
    // island counted from 0, so the first island's three are already taken.
    user.GameData->MaxPercentPassed = 40;
    user.GameData->LocationsRewards = {{0, 0}, {0, 1}, {0, 2}};
  });
  EXPECT_TRUE(game.IsVisible("LevelRewards/Badge"));
  Open("LevelRewards");
  game.Tap("Chest2");
  Collect();
  Open("Chest2");
  EXPECT_FALSE(game.IsVisible("RewardWindow")) << "an opened chest is empty";
  game.Tap("ClaimAll");
  Collect();
  // Six is the three from the setup, the one tapped, and the two that ClaimAll added.
  EXPECT_EQ(Progress().LocationsRewards.size(), 6u);

  Open("Chest2");
  EXPECT_EQ(game.TextOf("TextPopup"), "Walk 60% of this island to open the chest") << "it has moved on to the third";
  game.Tap("ClaimAll");
  Collect();
  Open("MetaLevelRewardsWindow/Back");
  game.Until("LevelRewards");
  EXPECT_FALSE(game.IsVisible("LevelRewards/Badge"));

  RestartAtHome();
  // One more than before: 40% of the third island is enough for a single chest, and the one tapped
  // above needs 60%.
  EXPECT_EQ(Progress().LocationsRewards.size(), 7u);
}

TEST_F(HomeRewards, TheCollectionsDotsLeadToAFoundCardAndGoWithItsReward) {
  drive::ReachHome(game, EverythingOpen);
  const auto card = Resolve<Core::IConfigsController>().SystemModel().CardsModel->Cards.front();
  const std::string id = card->Id, tree = "CollectionWindow/" + EnumName(card->TreeType);
  *Progress().CardsData = {.ChosenCards = {id}, .RewardNotCollectedCards = {id}};
  // The card was put straight into the player's data, so home is started again to build its dots
  // from it.
  RestartAtHome();
  EXPECT_TRUE(game.IsVisible("CollectionTab/Badge"));
  Open("CollectionTab");
  EXPECT_TRUE(game.IsVisible(tree + "/Badge"));
  // The icon names are gathered while the window with the buttons is open, to be compared with the
  // panel's titles later.
  std::map<Game::CardTreeType, std::string> buttonIcons;
  for (const auto& [type, button] : game.Find("CollectionWindow")->Get<UI::CollectionWindow>().Tabs)
    buttonIcons[type] = button->Icon->Picture->Name;
  Open(tree + "/Open");

  // Each tree's title leads with the icon of the tree's button, from the sprites that the text counts in.
  auto& panel = game.Find("CollectionTabPanel")->Get<UI::CollectionTabPanel>();
  const auto sprites = TextEngine::ReadSpriteSet(*Assets().Find("icons.sprites", "fonts"));
  for (const auto& [type, visuals] : panel.VisualsByType) {
    panel.SetVisualsByType(type);
    EXPECT_EQ(panel.TabTitle->Text(),
              Format("<sprite={0}> {1}", visuals.IconAtlasId, Game::CardTreeTypeExts::Localize(type)));
    EXPECT_EQ(sprites->Sprites.at(visuals.IconAtlasId), buttonIcons.at(type));
  }
  // The loop leaves the panel on whichever tree came last, so the card's own tree is set again
  // before its reward is tapped.
  panel.SetVisualsByType(card->TreeType);
  game.Tap("ClaimCardReward");
  Collect();
  Open("CollectionTabPanel/Back");
  EXPECT_FALSE(game.IsVisible(tree + "/Badge"));
  Open("CollectionWindow/Info");
  game.Tap("MechanicInfoWindow/Close");

  RestartAtHome();
  EXPECT_FALSE(game.IsVisible("CollectionTab/Badge"));
  EXPECT_EQ(Progress().CardsData->ChosenCards, std::vector{id});
}

// The island being played towards is closed, and so is every locked one, the game's last among them; the last one
// opens once it is the island being played towards.
TEST_F(HomeRewards, StarQuestRowsOpenOnlyForIslandsThatCanBeReplayedOrTheLastOne) {
  const auto closed = [&](int island) {
    const Node* row = game.Find("MetaQuestsWindow")->Find("Island" + std::to_string(island));
    // A missing row must be reported here, because the false returned for it would satisfy the
    // checks that expect an open row.
    if (!row) ADD_FAILURE() << "no row for island " << island;
    return row && row->Find("Closed")->ActiveSelf() && !row->Find("Challenges")->ActiveSelf();
  };
  drive::ReachHome(game, EverythingOpen);
  Open("PlayButton/StarQuests");
  EXPECT_FALSE(closed(EverythingOpen));
  EXPECT_TRUE(closed(EverythingOpen + 1));
  EXPECT_TRUE(closed(LastIsland()));

  drive::ReachHome(game, LastIsland() - 1);
  Open("PlayButton/StarQuests");
  EXPECT_FALSE(closed(LastIsland() - 1));
  EXPECT_FALSE(closed(LastIsland()));
}

TEST_F(HomeRewards, TheBotLeavesNothingUnclaimedUnmergedOrUnspentBeforeARun) {
  drive::ReachHome(game, EverythingOpen, [](Core::UserData& user) {
    drive::SetBalance(user, Currency::Hard, 900);
    drive::SetBalance(user, Currency::Runes, 300);
    drive::GiveItems(user, 40);
    // Three copies of one common item make sure there is at least one merge to do, whatever the
    // other items are.
    for (int copy = 0; copy < 3; ++copy) drive::GiveItem(user, "cobble_clogs", Game::Rarity::Common);
  });
  Achievements().Feed(Game::TaskType::TotalKillEnemies, 100);
  const std::string card = Resolve<Core::IConfigsController>().SystemModel().CardsModel->Cards.front()->Id;
  *Progress().CardsData = {.ChosenCards = {card}, .RewardNotCollectedCards = {card}};

  drive::Bot bot(game);
  // Each round makes one move and lets a quarter of a second pass, until the bot has left the home
  // scenes for a run.
  game.Until(
      [&] {
        bot.MakeMove();
        game.Wait(0.25);
        return !Resolve<Core::ISceneFlowManager>().CurrentSceneIsMeta();
      },
      "the start of a run", 900);

  EXPECT_FALSE(Achievements().IsNotificationActive());
  EXPECT_FALSE(Resolve<Game::LevelRewardsController>().HasNotCollectedLevelReward());
  EXPECT_FALSE(Resolve<Game::IQuestsController>().HasTaskRewardAvailable());
  EXPECT_TRUE(Progress().CardsData->RewardNotCollectedCards.empty());
  EXPECT_FALSE(Resolve<Game::UpgradesController>().EnoughMoney(false));
  // An upgrade must have been bought, so the lack of money checked above can't simply come from a
  // player who never had enough.
  EXPECT_GT(User().UpgradesData->CurrentLevel, 0);
  // The chests that its keys open add items, so what counts is that no three like ones are left.
  auto& equipment = Resolve<Game::EquipController>();
  // CanMerge is a mark stored on the item, so the marks are worked out afresh before they are
  // read.
  equipment.UpdateMergeMarks();
  for (const auto& item : Progress().EquipsData->GetEquips()) EXPECT_FALSE(item->CanMerge) << item->Id;
  for (const Game::EquipSlot slot : Game::AllEquipSlots) {
    // The result of GetEquipped is dereferenced for every slot, so this relies on the bot having
    // left no slot empty.
    EXPECT_FALSE(equipment.CanUpgradeItem(*Progress().EquipsData->GetEquipped(slot)));
  }
}

}  // namespace
}  // namespace bw
