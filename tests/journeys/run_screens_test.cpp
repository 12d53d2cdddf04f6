// The run's HUD and windows, over staged fights.
#include <gmock/gmock.h>

#include <set>

#include "abilities/characters/character_controller.h"
#include "battle/outcome/exp_controller.h"
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "drive/turns.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "home_ui/settings/player_settings.h"
#include "platform/local/sandbox_ads.h"
#include "run/level/combat_records.h"
#include "run_ui/battle/battle_window.h"
#include "run_ui/hud/stat_panel.h"
#include "run_ui/pause/yes_no_panel.h"
#include "run_ui/stats/stats_popup_view.h"
#include "run_ui/widgets/small_widgets.h"
#include "state/player/user_controller.h"
#include "support/fight_test.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using enum Game::StatName;
using UI::UiPanel;
using UI::Window;

// A case starts with a staged fight at hand but not begun: those about the HUD alone set the
// hero's stats or the money without an enemy, the others call `Begin` themselves.
class RunScreens : public FightTest {
 protected:
  void BeginLongFight() {
    // The mechanic is set before the fight begins, and the cases that tap the speed button start
    // from here. The enemy's 100000 health and damage of 1 keep the fight going while they tap and
    // watch ads.
    fight.Run().LevelState.ActiveMechanics.insert(Game::MechanicType::X2Speed);
    fight.Begin({.Stats = {{MaxHealth, 100000}, {Damage, 1}}});
  }

  // With `toTheEnd` the card is closed only after it says that the reward is earned, otherwise as
  // soon as it is up. The wait at the end gives the game time to act on the outcome.
  void WatchAd(bool toTheEnd) {
    game.Until(toTheEnd ? "AdCard/RewardEarned" : "AdCard");
    game.Tap("AdCard/Close");
    game.Wait(1);
  }

  // Reads 0 while the pause panel or the settings window holds the fight, so a case can tell a
  // held fight from one at speed 1, 2 or 3.
  float Speed() const { return fight.Run().TimeConfig.TimeMultiplier(); }
  // The stored amount; the one on show may still be counting towards it.
  int64_t Gold() const { return user.UserCurrencyData->GetValue(Core::CurrencyData::Types::Hard); }
  ui::Builder Canvas() const { return views.Canvas().GetNode(); }

  // Both references are taken once, as the fixture is built, so they serve only cases that do not
  // restart the game.
  UI::ViewManager& views = Resolve<UI::ViewManager>();
  Core::UserData& user = Resolve<Core::IUserController>().User();
};

TEST_F(RunScreens, TheStatPanelFollowsTheHeroAndRoundsPercentsToEven) {
  // Of a maximum of 8, a health of 1 is 12.5%, which goes down to the even 12, and 3 is 37.5%,
  // which goes up to the even 38. Rounding halves up would read 13%.
  for (const auto& [health, percent] : {std::pair(1.f, "12%"), {3.f, "38%"}, {8.f, "100%"}}) {
    fight.SetHeroStats({{MaxHealth, 8}, {CurrentHealth, health}});
    EXPECT_EQ(game.TextOf("Health/Percent"), percent);
  }

  // A change that is undone before its count has begun must not end on the value in between.
  game.Wait(1);
  fight.SetHeroStats({{Damage, 300}});
  fight.SetHeroStats({{Damage, 100}});
  game.Wait(1);
  EXPECT_EQ(game.TextOf("Attack/Value"), "100");

  views.Get<UI::StatPanel>(UiPanel::CoreStatsPanel)->ExpChanged(2, 0, true);
  // Read with no wait after the call, the label still tells the old level; the new one comes as
  // the panel catches up.
  EXPECT_EQ(game.TextOf("Experience/Value"), "Level 1");
  game.Wait(2);
  EXPECT_EQ(game.TextOf("Experience/Value"), "Level 2");
}

// A heal ends on the maximum rounded to whole health, and the panel and the hero's bar round the maximum the same
// way: a full hero reads its maximum twice and 100%, and a hero one short never reads 100%.
TEST_F(RunScreens, AHeroHealedPastTheMaximumReadsItsMaximumTwice) {
  const auto enemy = fight.Begin({.Stats = {{MaxHealth, 100000}, {Damage, 1}}});
  const auto expectShown = [&](const std::string& health, const char* percent, const std::string& what) {
    game.Step();
    EXPECT_EQ(game.TextOf("Health/Value"), health) << what;
    EXPECT_EQ(game.TextOf("Health/Percent"), percent) << what;
    std::set<std::string> bars;
    for (const Node* bar : game.FindAll("HealthText")) bars.insert(bar->Get<ui::Label>().Text());
    // Other bars, such as the enemy's, may share the name, so the hero's figure need only be among
    // them. "738 / 738" is cut at its first space to "738".
    EXPECT_THAT(bars, testing::Contains(health.substr(0, health.find(' ')))) << what;
  };
  // A positive heal starts at 300 and overshoots, a negative one starts from the maximum. Halves
  // go to the even number: 662.5 reads 662 and 737.5 reads 738. The percent is held off both ends:
  // 999 of 1000 is 99.9% but reads 99%, and 1 of 1000 is 0.1% but reads 1%.
  const std::tuple<float, float, const char*, const char*> cases[] = {
      {662.5f, 2000, "662 / 662", "100%"},    {737.5f, 2000, "738 / 738", "100%"}, {662.5f, -2, "660 / 662", "99%"},
      {1000, -1, "999 / 1K", "99%"},          {1000, -999, "1 / 1K", "1%"},        {1'049, -1, "1,048 / 1,049", "99%"},
      {11'999, -1, "11,998 / 11,999", "99%"},
  };
  for (const auto& [maximum, heal, health, percent] : cases) {
    fight.SetHeroStats({{MaxHealth, maximum}, {CurrentHealth, heal > 0 ? 300.f : maximum}});
    // The heal is given as a share of the maximum, so points are divided by it first: -2 on 662.5
    // is about -0.003 and leaves 660.5, shown as 660.
    fight.Run().CombatData.HealData.Add({heal / maximum, Game::VFXType::Heal, false, fight.Hero()});
    expectShown(health, percent, Format("{0} healed by {1}", maximum, heal));
  }

  // A blow of 1 on a hero who stands at a maximum that falls on a half leaves half a point, which rounds up to it.
  fight.SetHeroStats({{MaxHealth, 662.5f}, {CurrentHealth, 662.5f}});
  Game::DamageInfo blow{.Character = enemy, .Damage = 1};
  fight.Hero()->TakeDamage(blow);
  // Pins the exact half that the check below depends on. By itself 661.5 would round to the even
  // 662 and look like full health, so the panel has to show 661 and 99% instead.
  ASSERT_EQ(fight.Hero()->GetStatValue(CurrentHealth), 661.5f);
  expectShown("661 / 662", "99%", "struck at 662.5");
}

// Every digit of a maximum, with the thousands set apart as the language writes them, stays on one line and clear of
// the percent beside it, up to maxima far above the shipped ones.
TEST_F(RunScreens, EveryDigitOfTheHealthIsGroupedAsTheLanguageWritesThousandsAndFitsBesideItsPercent) {
  fight.Begin({.Stats = {{MaxHealth, 100000}, {Damage, 1}}});
  // Portuguese sets thousands apart with dots, the other languages here with commas. Even the
  // largest maximum is below 16,777,216, up to which a float holds every whole number, so taking 1
  // away stays exact.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"en", 88'889, "88,888 / 88,889"},          {"ja", 88'889, "88,888 / 88,889"},
      {"pt", 88'889, "88.888 / 88.889"},          {"es-MX", 88'889, "88,888 / 88,889"},
      {"en", 999'999, "999,998 / 999,999"},       {"ja", 999'999, "999,998 / 999,999"},
      {"pt", 999'999, "999.998 / 999.999"},       {"es-MX", 999'999, "999,998 / 999,999"},
      {"pt", 9'999'999, "9.999.998 / 9.999.999"},
  };
  for (const auto& [language, maximum, health] : cases) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    fight.SetHeroStats({{MaxHealth, maximum}, {CurrentHealth, maximum}});
    // One point short of full, so that the two numbers differ in their last digit and a digit lost
    // to rounding would show.
    fight.SetHeroStats({{CurrentHealth, maximum - 1}});
    game.Step();
    EXPECT_EQ(game.TextOf("Health/Value"), health) << language;
    ASSERT_EQ(game.TextOf("Health/Percent"), "99%") << language;
    const Node& value = *game.Find("Health/Value");
    const std::vector<GlyphQuad>& quads = value.Get<ui::Label>().Quads();
    ASSERT_FALSE(quads.empty()) << health;
    // The text begins and ends with a digit, so both quads sit at one height unless the line has
    // been broken. The check for an empty list comes first because `front` and `back` need at
    // least one quad.
    EXPECT_EQ(quads.front().Center().y, quads.back().Center().y) << health << " breaks into two lines";
    const auto valueInk = drive::InkArea(value), percentInk = drive::InkArea(*game.Find("Health/Percent"));
    // Either area may be missing, and both are dereferenced next.
    ASSERT_TRUE(valueInk && percentInk) << health;
    EXPECT_FALSE(drive::Meet(*valueInk, *percentInk)) << health << " runs into its percent";
  }
}

TEST_F(RunScreens, ANewMoneyCounterCountsDownToNothing) {
  fight.Run().LevelState.SetMoney(40);
  // Taken down and shown again while the run holds 40, so that the new counter starts from 40 and
  // has the whole way to count.
  views.Hide(UiPanel::CoreMoneyCounter, true);
  views.Show(UiPanel::CoreMoneyCounter);
  fight.Run().LevelState.SetMoney(0);
  // The old amount still stands at 0.3 s, the count is over by 1.4 s, and the counter then leaves
  // by itself once it reads 0.
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("Counter/Amount"), "40");
  game.Wait(1.1);
  EXPECT_EQ(game.TextOf("Counter/Amount"), "0");
  game.UntilGone("Counter/Amount", 3);
}

TEST_F(RunScreens, TheBubbleListsWhatChangedAndStaysOnTheScreen) {
  // At the very edge, where a bubble centred on its place would hang over the side.
  const Ref<UI::StatsPopupView> popup = UI::StatsPopup(Canvas()).Around(ui::Left);
  // Four changes make two lines: the zero and the plain `Hp` are left out. The task is kept so
  // that its end can be checked after the bubble has gone.
  const Task<> show = popup->ShowAndHideAsync({{"Damage", -5}, {"Protection", 0}, {"Hp", 3}, {"MaxHp", 1500}});
  game.Wait(0.4);
  EXPECT_THAT(game.Tree(), testing::AllOf(testing::HasSubstr("Attack -5"), testing::HasSubstr("Max health +1.5K")));
  EXPECT_EQ(game.FindAll("Bubble/StatLine").size(), 2u);
  const Rect bubble = ui::VisibleScreenRect(*game.Find("Bubble")).value();
  // Equal only if the whole bubble keeps at least 10 from each side of the screen.
  EXPECT_EQ(bubble.Intersection(ui::Insets(10).Inside(Rect::FromCorners({}, Screen::Size()))), bubble);
  game.Wait(0.8);
  EXPECT_TRUE(show.Succeeded());
  EXPECT_FALSE(game.IsVisible("Bubble"));
}

TEST_F(RunScreens, TheFastestSpeedOpensWithAnAdAndTheFightGoesOnAfterIt) {
  BeginLongFight();
  const auto cycle = [&] {
    std::vector<float> speeds;
    for (int tap = 0; tap < 3; ++tap) {
      game.Tap("SpeedButton/Speed");
      speeds.push_back(Speed());
    }
    return speeds;
  };
  // Until the ad is watched the button only swaps 1 and 2. Three taps from 1 end on 2, so the 3
  // read after the ad is the ad's doing.
  EXPECT_THAT(cycle(), testing::ElementsAre(2, 1, 2));

  game.Tap("SpeedAd");
  EXPECT_TRUE(fight.Scene().IsPause());
  WatchAd(true);
  EXPECT_FALSE(fight.Scene().IsPause());
  EXPECT_EQ(Speed(), 3);
  // The ad has already put the speed at 3, so the first tap wraps round to 1.
  EXPECT_THAT(cycle(), testing::ElementsAre(1, 2, 3));
}

TEST_F(RunScreens, ASpeedAdThatIsClosedEarlyUnlocksNothingAndLeavesNoPause) {
  BeginLongFight();
  game.Tap("SpeedAd");
  WatchAd(false);
  EXPECT_FALSE(fight.Scene().IsPause());
  EXPECT_FALSE(fight.Run().LevelState.SpeedUpAdShown);
  // The offer goes even though nothing was earned.
  EXPECT_FALSE(game.IsVisible("SpeedAd"));
}

TEST_F(RunScreens, ASpeedAdThatFailsToShowLeavesNoPause) {
  BeginLongFight();
  // The ad fails as it is to be displayed, so there is no card to close and a plain wait stands in
  // for `WatchAd`.
  Resolve<SandboxRewardedAds>().Faults.Display = AdErrorCode::Unspecified;
  game.Tap("SpeedAd");
  game.Wait(1);
  EXPECT_FALSE(fight.Scene().IsPause());
  EXPECT_GT(Speed(), 0);
  EXPECT_FALSE(fight.Run().LevelState.SpeedUpAdShown);
}

TEST_F(RunScreens, ThePausePanelHoldsAFightAndLetsGoHoweverItIsHidden) {
  game.Tap("Pause");
  EXPECT_FALSE(fight.Scene().IsPause()) << "on the board";
  game.Tap("CorePausePanel/Close");
  game.UntilGone("CorePausePanel");

  BeginLongFight();
  // At speed 2, so that a resume which fell back to 1 would be noticed.
  game.Tap("SpeedButton/Speed");
  // The button, a refresh of the panels for the scene, and a direct hide: the pause has to end
  // with the panel itself, not with a tap on Resume.
  const std::function<void()> ways[]{[&] { game.Tap("Resume"); }, [&] { views.UpdatePanelsForCurrentScene(); },
                                     [&] { views.Hide(UiPanel::CorePausePanel, true); }};
  for (const auto& hide : ways) {
    game.Tap("Pause");
    EXPECT_TRUE(fight.Scene().IsPause());
    EXPECT_EQ(Speed(), 0);
    hide();
    game.Wait(1);
    EXPECT_FALSE(fight.Scene().IsPause());
    EXPECT_EQ(Speed(), 2);
  }
}

TEST_F(RunScreens, LeavingPaysOnceAndTakesNoWindowHome) {
  BeginLongFight();
  fight.Run().LevelState.SetMoney(70);
  const int64_t before = Gold();
  game.Tap("Pause");
  game.Tap("CorePausePanel/Exit");
  // This window books a loss when it comes up, as the case about a loss below shows. Here it is
  // due in a second, and leaving must drop it, which is why `LoseInRow` is expected to stay 0.
  views.Show(Window::CoreCompletedWindow, std::pair(false, true), {.forceOpen = true, .delaySec = 1});
  const Ref<ui::Button> leave = game.Find("LeavePage/Leave")->Get<ui::Button>();
  // Called on the button itself, past the hit test, so that the second click arrives even if the
  // page no longer takes taps. Paying twice would give 140 and not 70.
  leave->Clicked();
  leave->Clicked();

  drive::SettleAtHome(game);
  EXPECT_EQ(Gold(), before + 70);
  EXPECT_EQ(user.GameData->LoseInRow, 0);
  EXPECT_FALSE(views.IsShowing(Window::BattleWindow) || views.IsShowing(Window::CoreCompletedWindow));
}

TEST_F(RunScreens, AnAdRevivesOnceAndOnlyWhenItIsWatchedToItsEnd) {
  // Cleared so that the revive is on offer; the ad that is closed early must leave it so for the
  // second try.
  fight.Run().LevelState.ReviveAdShown = false;
  fight.Begin({.Stats = {{Damage, 5000}, {MaxHealth, 100000}}});
  game.Until("PrelossingScreen");
  game.Tap("PrelossingScreen/Revive");
  WatchAd(false);
  EXPECT_FALSE(fight.Run().LevelState.ReviveAdShown);

  game.Tap("PrelossingScreen/Revive");
  WatchAd(true);
  EXPECT_TRUE(fight.Run().LevelState.ReviveAdShown);
  EXPECT_FALSE(game.IsVisible("PrelossingScreen"));
  // The enemy still strikes for 5000 and the one revive is spent, so the next fall has to end the
  // fight.
  EXPECT_EQ(fight.Finish(), Game::BattleState::BattleOver);
}

TEST_F(RunScreens, AWinIsBookedAtOnceAndContinueClosesEveryWindow) {
  BeginLongFight();
  fight.Run().LevelState.SetMoney(120);
  // Two losses beforehand, so that the reset to 0 by the win can be seen.
  user.GameData->LoseInRow = 2;
  const int64_t before = Gold();
  views.Show(Window::CoreCompletedWindow, std::pair(true, true), {.forceOpen = true});
  // No frame is waited for after `Show`: the gold, the island and the streaks must be booked by
  // the time it returns.
  EXPECT_EQ(Gold(), before + 120);
  EXPECT_EQ(user.GameData->CurrentLocationIndex, 1);
  EXPECT_EQ(std::pair(user.GameData->WinsInRow, user.GameData->LoseInRow), (std::pair<int64_t, int64_t>(1, 0)));

  game.Wait(1.5);
  EXPECT_EQ(game.TextOf("Won/Location"), "Island 1");
  EXPECT_EQ(game.TextOf("Path/Value"), "100%");
  game.Tap("Continue");
  drive::SettleAtHome(game);
  EXPECT_FALSE(views.IsShowing(Window::BattleWindow) || views.IsShowing(Window::CoreCompletedWindow));
  // After the way home the amount on show must have caught up with the stored one.
  EXPECT_EQ(user.UserCurrencyData->GetViewValue(Core::CurrencyData::Types::Hard), Gold());
}

// Each level's cards come in turn, and the run's result only after the last, with one window taking taps at every
// frame: a window that opens over another takes the taps from it.
TEST_F(RunScreens, ABossWonWithTwoLevelsOffersBothBeforeTheResult) {
  // A named object, so that it watches until the case ends; an unnamed one would be gone after
  // this line.
  const drive::OneWindowWatch watch(game);
  const Game::ExpController& exp = fight.Scene().ExpController();
  const int level = drive::StartBossFightWorthTwoLevels();
  for (int pick = 1; pick <= 2; ++pick) {
    // Waits until the card can be tapped and not merely seen, since a window may be up before it
    // takes taps.
    game.Until([&] { return game.CanTap("LevelUpWindow/Card1"); }, "a level's cards");
    EXPECT_FALSE(views.IsShowing(Window::CoreCompletedWindow));
    game.Tap("LevelUpWindow/Card1");
    // Waits for the pick to be counted before going on: from level 3 the first pick must reach 4
    // and the second 5. Otherwise the next round could find the same cards still up.
    game.Until([&] { return exp.LastRewardedLevel() >= level + pick; }, "the pick");
  }
  game.Until("CoreCompletedWindow");
  EXPECT_FALSE(views.IsShowing(Window::LevelUpWindow));
}

TEST_F(RunScreens, ALossOffersOneExtraRewardAndMovesNobodyOn) {
  views.Show(Window::CoreCompletedWindow, std::pair(false, true));
  game.Wait(1.5);
  EXPECT_EQ(game.TextOf("Path/Value"), "0%");
  // Read after the window has come up, so that whatever the loss itself pays is not taken for the
  // extra reward.
  const int64_t before = Gold();
  game.Tap("ExtraReward");
  WatchAd(true);
  game.Tap("RewardWindow/Collect");
  game.UntilGone("RewardWindow");

  EXPECT_GT(Gold(), before);
  EXPECT_FALSE(game.IsVisible("ExtraReward"));
  EXPECT_TRUE(game.IsVisible("ExtraRewards/Prize"));
  EXPECT_EQ(user.GameData->CurrentLocationIndex, 0);
  EXPECT_EQ(user.GameData->LoseInRow, 1);
}

TEST_F(RunScreens, TheGearUnfoldsBeforeItsButtonsWorkAndItsWindowEndsTheRunAsALoss) {
  views.Show(UiPanel::TDSettingsButton);
  game.Tap("Gear");
  // Sent while the rail is still unfolding, so it is not expected to land; a plain `Tap` is used
  // only after the wait.
  game.TryTap("Rail/Sound");
  EXPECT_TRUE(user.IsActiveMusic);
  game.Wait(0.5);
  game.Tap("Rail/Music");
  // One tap on Music has to leave both flags off, the effects as well as the music.
  EXPECT_FALSE(user.IsActiveMusic || user.IsActiveSFX);

  game.Tap("Rail/Exit");
  EXPECT_EQ(Speed(), 0);
  game.Tap("TDSettingsPanel/Leave");
  game.Until("CoreCompletedWindow/Lost");
}

TEST_F(RunScreens, TheYesNoPanelKeepsItsFirstAnswer) {
  const auto panel = views.Show(UiPanel::CoreYesNoPanel).As<UI::CoreYesNoPanel>();
  EXPECT_FALSE(panel->WaitResultAsync().Done());
  game.Tap("Yes");
  game.Tap("No");
  // Asked for afresh after both taps, so the panel itself must keep the first answer for a later
  // caller.
  EXPECT_TRUE(panel->WaitResultAsync().Result());
}

TEST_F(RunScreens, TheRatioFilterMovesScalesOrRemovesWhatIsInRange) {
  const Ref<ui::RectTransform> moved = Canvas().Box(), scaled = Canvas().Box(), removed = Canvas().Box(),
                               spared = Canvas().Box();
  // The entries take effect as the filter is added, with no frame between. An entry without offset
  // or scale switches its element off, unless the screen's ratio is out of its range, as for
  // `spared`. The empty entry has no element: it is reported as an error, taken below, and must
  // not stop the two after it.
  Canvas().Box().Add<UI::RatioViewFilter>(
      std::vector<UI::RatioViewFilter::RatioViewFilterData>{{.Element = moved, .AnchorOffset = {0, -40}},
                                                            {.Element = scaled, .Scale = {0.8f, 0.8f}},
                                                            {},
                                                            {.Element = removed},
                                                            {.Element = spared, .MinRemoveRatio = 1.9f}});
  EXPECT_EQ(moved->AnchoredPosition().y, -40);
  EXPECT_EQ(scaled->GetNode().LocalScale().x, 0.8f);
  EXPECT_TRUE(moved->GetNode().ActiveSelf() && scaled->GetNode().ActiveSelf() && spared->GetNode().ActiveSelf());
  EXPECT_FALSE(removed->GetNode().ActiveSelf());
  EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("RatioViewFilter")));
}

TEST_F(RunScreens, TheSlotMachineShowsTheLatestResultAndTheLockBursts) {
  const UI::SlotMachine::Parts parts{.slotImages = {Canvas().Image(""), Canvas().Image(""), Canvas().Image("")},
                                     .text = kit::Body(Canvas()),
                                     .strings = {"win", "lose"},
                                     .symbols = {"Gold", "Gems"}};
  auto& machine = Canvas().Box().Add<UI::SlotMachine>(parts);
  const auto padlock = Canvas().Image("icon_lock");
  // Held on its own because its tint is read after the animation has run.
  const Ref<ui::Image> lock = padlock;
  padlock.Add<UI::LockComponent>(*lock).OpenAnimation();
  machine.StartSpin({"Gold", "win", "Gold", "Gold"});
  game.Wait(1.5);
  EXPECT_EQ(lock->Tint.a, 0);
  // The second entry is the text, the others are pictures. "Runes" is not among the machine's
  // symbols, so the last picture must end up empty and not keep the "Gold" of the first spin.
  machine.StartSpin({"Gems", "lose", "Gold", "Runes"});
  game.Wait(1);

  EXPECT_FALSE(machine.IsSpinning());
  EXPECT_EQ(parts.text->Text(), "lose");
  EXPECT_EQ(parts.slotImages[0]->Picture, FindSprite("Gems"));
  EXPECT_EQ(parts.slotImages[2]->Picture, nullptr);
}

// Stands on `JourneyTest` and not on `FightTest`, because the game has to start as the developer's
// program. The staged fight is a member, built after the base and so after the `game` it takes.
struct DeveloperFight : JourneyTest {
  DeveloperFight() : JourneyTest({.Program = DevGame()}) {}

  drive::StagedFight fight{game};
};

TEST_F(DeveloperFight, TheButtonsDescribeTheEnemyAndLendDamageForOneFight) {
  fight.Begin({.Stats = {{MaxHealth, 100000}, {Damage, 1}}});
  game.Tap("CheatEnemyInfo");
  EXPECT_THAT(game.TextOf("BattleWindow/EnemyInfo"), testing::HasSubstr("/ 100000"));

  game.Tap("CheatWin");
  EXPECT_EQ(fight.Finish(), Game::BattleState::Waiting);
  Resolve<UI::ViewManager>().Get<UI::BattleWindow>(Window::BattleWindow)->ShowRewardAsync(1, 1);
  // Checked after the reward step that follows the win, since the lent damage has to last through
  // the fight and be gone after it.
  EXPECT_LT(fight.Hero()->GetStatValue(Damage), 1000);
}

}  // namespace
}  // namespace bw
