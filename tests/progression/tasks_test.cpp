/*
 * Spends gold, feeds kills, moves the clock and restarts the game to see how the daily quests and
 * the achievements count, pay and are drawn. The tests reach both lists through controllers
 * resolved from the container and read the outcome from the tasks' progress, the wallet's balances
 * and the events sent. Where a restart stands between two steps, the second reads what came
 * through the saved state. One test apart checks the order of the event icons.
 */
#include "engine/json/serialize.h"
#include "progression/home/events_icons_manager.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "support/economy_test.h"

namespace bw::Game {
namespace {

using testing::ElementsAre;

// It is noon, and the quests are drawn anew at one in the morning.
class TasksTest : public EconomyTest {
 protected:
  static constexpr int64_t Hour = 3600;
  static DailyQuestsController& Daily() { return Resolve<DailyQuestsController>(); }
  static AchievementsController& Achievements() { return Resolve<AchievementsController>(); }
  // Looked up at each call, because a draw or a restart may put another controller in the place of
  // the one held before.
  static Ptr<BaseGameTaskController> GoldQuest() { return Daily().GetControllerByType(TaskType::TodayUseGold); }
  static Ptr<BaseGameTaskController> Kills() { return Achievements().GetControllerByType(TaskType::TotalKillEnemies); }

  static std::vector<std::string> Ids(const IGameTaskController& list) {
    std::vector<std::string> ids;
    for (const auto& task : list.GetActiveControllers()) ids.push_back(task->GetId());
    return ids;
  }
  // Gives what it then spends, so the balance of gold stays as it was and a test sees the spending
  // alone.
  void SpendGold(int amount) {
    Give(Currency::Hard, amount);
    Wallet().SpendMoney({Currency::Hard, amount}, "test");
  }
  // The two frames let the controller notice the new time before the progress is read.
  int GoldProgressAt(int64_t time) {
    now = time;
    Step(2);
    return GoldQuest()->TaskData->Progress;
  }
};

// A feature added twice keeps its second place when it is removed once.
TEST(EventsIcons, ARemovalTakesTheFirstPlaceOnly) {
  struct Icon final : IEventIconGameController {
    UI::UiPanel IconPanel() const override { return {}; }
    bool CanShow() const override { return true; }
    bool IsNotificationActive() const override { return false; }
  } quests, achievements;
  EventsIconsManager icons;
  icons.Add(quests);
  icons.Add(achievements);
  icons.Add(quests);
  icons.Remove(quests);
  EXPECT_THAT(icons.Controllers(), ElementsAre(&achievements, &quests));
}

TEST_F(TasksTest, AQuestPaysOnceWhatItPromisedAndCountsTowardsTheOthers) {
  SpendGold(80);
  GoldQuest()->Complete();
  // The reward in the config changes after the draw. The balance of 7 gems below, and not 1, shows
  // that the quest pays what it promised when it was drawn.
  config->DailyQuestsModel->GetTaskById("gold")->Reward = Rewards(R"({"Type": "gems", "Value": 1})");
  SaveAndRestart();
  // 80 and 50 pass the goal of 100, and the 1 after them falls on a finished quest: the progress
  // stays at 100 and no second event is sent.
  SpendGold(50);
  SpendGold(1);
  EXPECT_EQ(GoldQuest()->GetProgress(), (TaskProgress{100, 100}));
  EXPECT_EQ(Sent("quest", "complete").size(), 1u);
  EXPECT_TRUE(Daily().IsNotificationActive());

  GoldQuest()->Complete();
  Restart();
  GoldQuest()->Complete();
  EXPECT_EQ(Balance(Currency::Gems), 7);

  const auto all = Daily().GetControllerByType(TaskType::TodayCompleteDailies);
  all->Complete();
  EXPECT_TRUE(all->IsRewardClaimed());
  // The quest for finished dailies counted the gold quest's claim and does not count its own.
  EXPECT_EQ(all->TaskData->Progress, 1);
}

TEST_F(TasksTest, OnlyTheFirstEnablingBuildsAList) {
  Scope scope;
  int rebuilds = 0;
  Achievements().TasksUpdated.Subscribe(scope, [&] { ++rebuilds; });
  EXPECT_TRUE(Achievements().TryEnable());
  Achievements().OnAfterSceneShow(Core::Scene::Meta);
  EXPECT_EQ(rebuilds, 0);
}

// The claimed gold quest completes "all", which waits for its claim and so leads. 61 seconds make
// one minute of two for "time", ahead of the one chest, and the claimed quest goes last.
TEST_F(TasksTest, ClaimableQuestsComeFirstThenTheMostAdvanced) {
  SpendGold(100);
  GoldQuest()->Complete();
  Daily().Feed(TaskType::TodayOpenChests, 1);
  Wait(61);
  EXPECT_EQ(Daily().GetControllerByType(TaskType::TodayGameplayTime)->GetProgress(), (TaskProgress{1, 2}));
  EXPECT_THAT(Ids(Daily()), ElementsAre("all", "time", "chests", "gold"));
}

TEST_F(TasksTest, TheListIsDrawnAnewAtItsSecondAndNotByAClockSetBack) {
  // One in the morning of the next day: midnight alone must not draw the quests anew.
  const int64_t refresh = Midnight + Day + Hour;
  SpendGold(30);
  EXPECT_EQ(GoldProgressAt(Midnight + Day), 30);
  SaveAndRestart();
  EXPECT_EQ(GoldProgressAt(refresh - 1), 30);
  EXPECT_EQ(Daily().CalcTimeToUpdate(), 1);
  EXPECT_EQ(GoldProgressAt(refresh), 0);
  EXPECT_EQ(Daily().CalcTimeToUpdate(), Day);

  SpendGold(40);
  EXPECT_EQ(GoldProgressAt(refresh - 3 * Day), 40);
  SaveAndRestart();
  EXPECT_EQ(GoldProgressAt(refresh + Hour), 40);

  now = refresh + 5 * Day;
  Restart();
  EXPECT_EQ(GoldQuest()->TaskData->Progress, 0);
}

// Three of four quests are shown, so one rests each day and must be in the next draw. A blind,
// even draw would hold it three times in four, hence ten rounds.
TEST_F(TasksTest, ADrawPrefersTheQuestsNotHeldYesterday) {
  config->DailyQuestsModel->MaxQuestsToShow = 3;
  Daily().UpdateQuests();
  for (int day = 0; day < 10; ++day) {
    std::set<std::string> rested{"gold", "chests", "time", "all"};
    for (const auto& id : Ids(Daily())) rested.erase(id);
    ASSERT_EQ(rested.size(), 1u);
    Daily().UpdateQuests();
    EXPECT_THAT(Ids(Daily()), testing::Contains(*rested.begin()));
  }
}

TEST_F(TasksTest, AChainMovesOnWithEachClaimAndKeepsItsLastTask) {
  EXPECT_THAT(Ids(Achievements()), ElementsAre("kill1", "epic"));
  Achievements().Feed(TaskType::TotalKillEnemies, 12);
  Kills()->Complete();
  EXPECT_EQ(Balance(Currency::Gems), 50) << "the chest was opened";
  Restart();
  // The 12 kills made for the first task count towards the 50 of the second, while the third
  // starts at 0 of 5.
  EXPECT_EQ(Kills()->GetProgress(), (TaskProgress{12, 50}));

  Achievements().CompleteActiveQuests();
  Kills()->Complete();
  EXPECT_EQ(Kills()->GetProgress(), (TaskProgress{0, 5}));
  Kills()->Apply(5);
  Kills()->Complete();
  Restart();
  EXPECT_EQ(Kills()->GetId(), "kill3");
  EXPECT_TRUE(Kills()->IsRewardClaimed());
}

// The saved records of the old tasks have no task in the new config, so one record is left after
// the restart.
TEST_F(TasksTest, AnUpdateDropsUnknownRecordsAndRefusesTwinIds) {
  config->AchievementsModel =
      FromJson<Ptr<AchievementsModel>>(R"({"Tasks": [{"Id": "new", "Type": "TotalKillEnemies", "Count": 3}]})");
  Restart();
  EXPECT_THAT(Ids(Achievements()), ElementsAre("new"));
  EXPECT_EQ(User().AchievementsData->GameTasks.size(), 1u);
  EXPECT_ANY_THROW(FromJson<DailyQuestsModel>(R"({"Tasks": [{"Id": "a"}, {"Id": "a"}]})"));
}

}  // namespace
}  // namespace bw::Game
