#include "battle/outcome/core_rewards_controller.h"
#include "battle/outcome/exp_controller.h"
#include "run/level/level_models.h"
#include "state/config/system_model.h"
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
    for (const auto& level : levels) level->Exp = 10;
  }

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

TEST_F(Aftermath, AWinOffersCardsForEachLevelGainedButNotBeforeItIsPresented) {
  fight.Begin({.Stats = {{MaxHealth, 1}}, .Gold = 5, .Exp = 25});
  fight.Finish();
  game.Wait(3);
  EXPECT_EQ(std::pair(exp.CurrentLevel(), offers), std::pair(3, 0));

  PickCardsUntil(rewards.OnBattleWin());
  EXPECT_EQ(std::pair(exp.LastRewardedLevel(), offers), std::pair(3, 2));
  EXPECT_EQ(fight.Hero()->Data().HoldCards.size(), 2u);
}

TEST_F(Aftermath, LevelsGainedDuringAnOfferAreEachOfferedOnceUnlessTheyHaveNoCards) {
  levels.at(1)->CardsRarity = CardRarity::Rare;
  exp.AddExp(10);
  game.Until("LevelUpWindow");
  exp.AddExp(20);
  PickCardsUntil(rewards.VisualizeExpLevelsAndCardsAsync());
  EXPECT_EQ(std::pair(exp.LastRewardedLevel(), offers), std::pair(4, 2));
}

TEST_F(Aftermath, AMiniBossMayLeaveCardsAndABossEndsTheRun) {
  fight.Begin({.ViewType = "tin_rooster", .Stats = {{MaxHealth, 1}}, .BattleType = BattleEnemyType::MiniBoss});
  fight.Run().BattleContext.EnemyModel->ShowCardsAmount = 3;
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

TEST_F(Aftermath, AnAdRevivesAtHalfHealthOnceInARun) {
  fight.Run().LevelState.ReviveAdShown = false;
  fight.Begin({.Stats = {{Damage, 1000}}});
  game.Until("PrelossingScreen");
  game.Tap("PrelossingScreen/Revive");
  game.Until("AdCard/RewardEarned");
  game.Tap("AdCard/Close");
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  EXPECT_EQ(HealthOf(fight.Hero()), -500);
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
