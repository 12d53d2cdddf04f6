/*
 * Plays what follows a fight: experience and levels, offers of cards, pay, the end of a run and
 * the offer to revive. The fixture counts the level-up windows as they open and makes levels
 * cheap, so that small rewards give a known number of offers. A typical case begins a fight with
 * an enemy of 1 health or 1000 damage, finishes it, and then compares the run's state with what
 * the windows showed.
 */
#include "battle/machine/revive_controller.h"
#include "battle/outcome/core_rewards_controller.h"
#include "battle/outcome/exp_controller.h"
#include "engine/json/serialize.h"
#include "engine/platform/file_system.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_models.h"
#include "run_ui/cards/level_up_window.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "support/fight_test.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using enum StatName;

class Aftermath : public FightTest {
 protected:
  Aftermath() {
    Resolve<UI::ViewManager>().WindowShowing.Subscribe(
        scope, [this](UI::Window window) { offers += window == UI::Window::LevelUpWindow; });
    // Levels cost 10 each, so 25 experience gives two levels and leaves 5. The list is the scene's
    // own configuration, and changes to it reach the controllers.
    for (const auto& level : levels) level->Exp = 10;
  }

  // Keeps picking the first card whenever one can be tapped, until the presentation has finished.
  // The result of TryTap is ignored because there are stretches with no window to tap.
  void PickCardsUntil(const Task<>& presentation) {
    game.Until(
        [&] {
          game.TryTap("LevelUpWindow/Card1");
          return presentation.Done();
        },
        "the last offer of cards");
  }

  ExpController& exp = fight.Scene().ExpController();
  CoreRewardsController& rewards = Resolve<CoreRewardsController>();
  std::vector<Ptr<CoreProgressionLevelModel>>& levels = fight.Scene().SystemModel().CoreProgressionModel->Levels;
  int offers = 0;
};

TEST_F(Aftermath, ExperienceCarriesOverSeveralLevelsAndPilesUpAtTheLast) {
  LevelData run;
  ExpController ladder(
      run, FromJson<Ptr<CoreProgressionModel>>(R"({"Levels": [{"Level": 1, "Exp": 10}, {"Level": 2, "Exp": 20},
                                                      {"Level": 3, "Exp": 30}, {"Level": 4, "Exp": 1}]})"));
  int changes = 0;
  ladder.OnExpChanged.Subscribe(scope, [&] { ++changes; });

  ladder.AddExp(35);
  // The first two levels cost 10 + 20, which leaves 5 of the 35 at level 3, and subscribers hear
  // of it once, not once per level.
  EXPECT_EQ(std::tuple(ladder.CurrentLevel(), ladder.Exp(), changes), std::tuple(3, 5, 1));
  ladder.AddExp(25);
  EXPECT_EQ(std::tuple(ladder.CurrentLevel(), ladder.Exp()), std::tuple(4, 0));
  // Level 4 is the last, so its cost of 1 is not charged and all 500 stay.
  ladder.AddExp(500);
  EXPECT_EQ(std::tuple(ladder.CurrentLevel(), ladder.Exp()), std::tuple(4, 500));

  ladder.AddExp(0);
  // Three calls changed something; adding 0 logs an error and notifies nobody.
  EXPECT_EQ(changes, 3);
  const auto errors = game.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].ends_with("Exp must be more than 0"));
}

TEST_F(Aftermath, AWinOffersCardsForEachLevelGainedButNotBeforeItIsPresented) {
  fight.Begin({.Stats = {{MaxHealth, 1}}, .Gold = 5, .Exp = 25});
  fight.Finish();
  game.Wait(3);
  // The levels are already gained when the fight ends, but no window may open until the win is
  // presented.
  EXPECT_EQ(std::pair(exp.CurrentLevel(), offers), std::pair(3, 0));

  PickCardsUntil(rewards.OnBattleWin());
  EXPECT_EQ(std::pair(exp.LastRewardedLevel(), offers), std::pair(3, 2));
  EXPECT_EQ(fight.Hero()->Data().HoldCards.size(), 2u);
}

TEST_F(Aftermath, LevelsGainedDuringAnOfferAreEachOfferedOnceUnlessTheyHaveNoCards) {
  // An entry's rarity decides the offer made on leaving that level, so this one concerns the step
  // from 2 to 3, and a Rare entry makes no offer. Of the three levels gained below, two bring up
  // the window.
  levels.at(1)->CardsRarity = CardRarity::Rare;
  exp.AddExp(10);
  game.Until("LevelUpWindow");
  // These levels are gained while the first offer is still open, and must neither be lost nor
  // repeat it.
  exp.AddExp(20);
  PickCardsUntil(rewards.VisualizeExpLevelsAndCardsAsync());
  EXPECT_EQ(std::pair(exp.LastRewardedLevel(), offers), std::pair(4, 2));

  // The window counts on from the level it showed last, also past a level that it never showed.
  levels.at(3)->CardsRarity = CardRarity::Uncommon;
  exp.AddExp(10);
  PickCardsUntil(rewards.VisualizeExpLevelsAndCardsAsync());
  EXPECT_EQ(std::tuple(exp.LastRewardedLevel(), offers, UI::LevelUpWindow::CurrentLevel), std::tuple(5, 2, 5));
}

TEST_F(Aftermath, AMiniBossMayLeaveCardsAndABossEndsTheRun) {
  fight.Begin({.ViewType = "tin_rooster", .Stats = {{MaxHealth, 1}}, .BattleType = BattleEnemyType::MiniBoss});
  // The enemy's model is reached through the battle's context, so it can only be changed once the
  // fight has begun.
  fight.Run().BattleContext.EnemyModel->ShowCardsAmount = 3;
  // A beaten mini-boss leaves the run waiting for its next fight, whereas the boss below ends it
  // with a win.
  EXPECT_EQ(fight.Finish(), BattleState::Waiting);
  fight.ReturnToBoard();
  game.Until([&] { return game.TryTap("LevelUpWindow/Card1"); }, "the mini-boss's cards");
  game.UntilGone("LevelUpWindow");

  int rounds = 0;
  fight.Run().BattleContext.BossKilledInRounds.Subscribe(scope, [&](int count) { rounds = count; });
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1}}, .BattleType = BattleEnemyType::Boss});
  EXPECT_EQ(fight.Finish(), BattleState::Win);
  EXPECT_EQ(rounds, 1);
  fight.ReturnToBoard();
  game.Until("CoreCompletedWindow");
}

TEST_F(Aftermath, AWonRunIsCountedOnceAndSavedWithTheResult) {
  const auto completed = [] { return Resolve<Core::IUserController>().User().MaxCompletedLevel; };
  const int before = completed();
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1}}, .BattleType = BattleEnemyType::Boss});
  EXPECT_EQ(fight.Finish(), BattleState::Win);
  fight.ReturnToBoard();
  game.Until("CoreCompletedWindow");
  // Leaves time for a second count to happen, should there be one.
  game.Wait(2);
  EXPECT_EQ(completed(), before + 1);

  // Reads the file and not the user in memory, which shows that the new count was really saved.
  const std::string saved = Resolve<IFileSystem>().Read(Resolve<IFileSystem>().PrivateFilesFolder() + "/state.json");
  EXPECT_EQ(Core::UserData::Parse(saved, "state.json")->MaxCompletedLevel, before + 1);
}

// The mini-boss's own offer is queued, and waits its turn: it comes up once the two levels' offers, and the fight's
// window that they stand over, have gone.
TEST_F(Aftermath, AMiniBossWorthTwoLevelsMakesThreeOffersOneAtATime) {
  fight.Begin(
      {.ViewType = "tin_rooster", .Stats = {{MaxHealth, 1}}, .BattleType = BattleEnemyType::MiniBoss, .Exp = 20});
  fight.Run().BattleContext.EnemyModel->ShowCardsAmount = 3;
  fight.Finish();
  const Task<> presentation = rewards.OnBattleWin();
  std::vector<std::string> levelsShown;
  for (int pick = 1; pick <= 2; ++pick) {
    game.Wait(8);
    // The count must equal the pick even after a long wait: the next offer may not open until this
    // one is answered.
    ASSERT_EQ(offers, pick);
    levelsShown.push_back(game.TextOf("LevelUpWindow/NewLevel"));
    game.Tap("LevelUpWindow/Card1");
  }
  game.Wait(2);
  EXPECT_TRUE(presentation.Done());
  // The presentation is done with two offers; the mini-boss's own comes only after the return to
  // the board.
  EXPECT_EQ(offers, 2);
  EXPECT_EQ(levelsShown, (std::vector<std::string>{"2", "3"}));

  fight.ReturnToBoard();
  game.Wait(8);
  ASSERT_EQ(offers, 3);
  game.Tap("LevelUpWindow/Card1");
  game.UntilGone("LevelUpWindow");
  EXPECT_EQ(fight.Hero()->Data().HoldCards.size(), 3u);
}

TEST_F(Aftermath, ElixirsScaleThePayOnce) {
  auto& elixirs = Resolve<IElixirsController>();
  for (const ElixirType type : {ElixirType::IncreaseExp, ElixirType::IncreaseGold}) elixirs.ActivateElixir(type, "");
  // Exp() counts within the current level, so the level is made too expensive for the reward to
  // finish it.
  levels.at(0)->Exp = 1000;
  const int money = fight.Run().LevelState.Money();
  fight.Begin({.Stats = {{MaxHealth, 1}}, .Gold = 100, .Exp = 100});
  fight.Finish();
  fight.ReturnToBoard();
  const auto& active = elixirs.ActiveElixirs();
  EXPECT_EQ(exp.Exp(), std::lround(100 * active.at(ElixirType::IncreaseExp).Parameters->ExpCoef));
  // Money is compared as a difference, since the run may start with some.
  EXPECT_EQ(fight.Run().LevelState.Money() - money,
            std::lround(100 * active.at(ElixirType::IncreaseGold).Parameters->GoldCoef));
}

TEST_F(Aftermath, ALongThoughtAboutTheReviveIsNoFrozenFight) {
  for (const double seconds : {24, 26, 28, 30, 32}) {
    fight.Restart();
    // The offer is made once in a run, so it has to be made available again for each length of
    // wait.
    fight.Run().LevelState.ReviveAdShown = false;
    fight.Begin({.Stats = {{Damage, 1000}}});
    game.Until("PrelossingScreen");
    game.Wait(seconds);
    Resolve<IReviveOffer>().AdEvent();
    game.Wait(3);
    game.FailOnLoggedErrors();
  }
}

TEST_F(Aftermath, AnAdRevivesAtHalfHealthOnceInARun) {
  fight.Run().LevelState.ReviveAdShown = false;
  fight.Begin({.Stats = {{Damage, 1000}}});
  game.Until("PrelossingScreen");
  game.Tap("PrelossingScreen/Revive");
  game.Until("AdCard/RewardEarned");
  game.Tap("AdCard/Close");
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  // The revival leaves 500 health, and one more hit of 1000 brings it to -500. A second offer
  // would have kept the fight from ending here.
  EXPECT_EQ(HealthOf(fight.Hero()), -500);
}

TEST_F(Aftermath, ARunLeftWhileItOffersTheReviveHearsNoMoreOfTheOffer) {
  fight.Run().LevelState.ReviveAdShown = false;
  // A weak pointer does not keep the hero alive, so it can show below that nothing else, the
  // pending offer included, still holds the old one.
  const std::weak_ptr<IBaseCharacterController> hero = fight.Hero();
  fight.Begin({.Stats = {{Damage, 1000}}});
  game.Until("PrelossingScreen");
  fight.NewRun();
  ASSERT_TRUE(hero.expired());

  // Both answers arrive after their run is gone. The new run must stay waiting and must not be
  // marked as lost.
  Resolve<IReviveOffer>().AdEvent();
  Resolve<IReviveOffer>().DieEvent();
  game.Wait(3);
  EXPECT_EQ(fight.Machine().BattleState(), BattleState::Waiting);
  EXPECT_FALSE(fight.Run().LevelState.Lose);
}

TEST_F(Aftermath, DecliningTheReviveLosesTheRun) {
  fight.Run().LevelState.ReviveAdShown = false;
  fight.Begin({.Stats = {{Damage, 1000}}});
  game.Until("PrelossingScreen");
  game.Tap("PrelossingScreen/GiveUp");
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  EXPECT_TRUE(fight.Run().LevelState.Lose);
}

}  // namespace
}  // namespace bw::Game
