/*
 * Plays whole battles through the shared `fight` fixture and compares the blows struck, written as
 * one string, with the sequence expected. Subscriptions made before each test append to that
 * string while the game steps, so order, author, kind and size of the damage are checked together.
 * A simple won fight goes through `Play`; tests that step in midway begin the fight, step the game
 * to a chosen state, interfere and then finish it. Hero, stats and log carry over between fights
 * within one test, which several tests rely on. The last test drops exact sequences and checks
 * only that random fights end properly.
 */
#include "abilities/characters/character_statuses.h"
#include "abilities/characters/character_view.h"
#include "support/fight_test.h"

namespace bw::Game {
namespace {

using enum StatName;

// Keeps a record of the fight's blows: "H100 e10 H!200" is a hit of the hero, one of the enemy, and the hero's rage.
class Turns : public FightTest {
 protected:
  // Each kind of damage has its own mark. Ability damage gets "*", which covers both an armed
  // strike and the blows of `HitByMagic`.
  Turns() {
    CombatData& combat = fight.Run().CombatData;
    combat.CausedDamage.Subscribe(scope, Note(""));
    combat.CausedRageDamage.Subscribe(scope, Note("!"));
    combat.CausedAbilityDamage.Subscribe(scope, Note("*"));
  }

  // `mark` is captured by copy, since the handler outlives this call. The space goes before every
  // blow but the first, so the expected strings need no trimming.
  std::function<void(const Ptr<IBaseCharacterController>&, float)> Note(std::string mark) {
    return [=, this](const auto& author, float damage) {
      blows += Format("{0}{1}{2}{3}", blows.empty() ? "" : " ", author->IsHero() ? "H" : "e", mark, damage);
    };
  }

  // Only for fights the hero wins, because it expects `Waiting`. The log is cleared first and the
  // board restored last, so calls can follow one another.
  std::string Play(const drive::Opponent& opponent) {
    blows.clear();
    fight.Begin(opponent);
    EXPECT_EQ(fight.Finish(), BattleState::Waiting);
    fight.ReturnToBoard();
    return blows;
  }

  // The hero is the author whatever the target, even when he is the target himself, so the log
  // shows such a blow as "H*".
  void HitByMagic(const Ptr<IBaseCharacterController>& target, float damage) {
    const auto request = Make<DamageData>();
    request->Author = fight.Hero();
    request->DamageTarget = request->Targets.emplace_back(target);
    request->AttackStats[Damage] = damage;
    request->IsMagic = true;
    fight.Run().CombatData.DamageData.Add(request);
  }

  std::string blows;
};

TEST_F(Turns, FightersTakeTurnsGoHomeAndTheWinnerIsPaidOnce) {
  const Vec2 home = fight.Hero()->View()->Transform().LocalPosition();
  const int money = fight.Run().LevelState.Money();
  // 250 health takes three hits of 100. The third one fells the enemy, so only two answers of 10
  // appear.
  EXPECT_EQ(Play({.Stats = {{MaxHealth, 250}}, .Gold = 40, .Exp = 1}), "H100 e10 H100 e10 H100");
  EXPECT_EQ(fight.Run().BattleContext.RoundsComplete.Value(), 3);
  EXPECT_EQ(fight.Run().LevelState.Money(), money + 40);
  EXPECT_EQ(fight.Run().LevelState.Exp, 1);
  EXPECT_NEAR(Distance(fight.Hero()->View()->Transform().LocalPosition(), home), 0, 0.01);
  EXPECT_EQ(fight.Hero()->Data().CurrentState.Value(), CharacterState::WaitNextWave);
}

TEST_F(Turns, ExtraAttacksCombosAndRageAreOneBlowEachAtAnyRange) {
  for (const AttackType type : {AttackType::Melee, AttackType::Range}) {
    SCOPED_TRACE(EnumName(type));
    fight.Hero()->Data().AttackType = type;
    const auto play = [&](float health, drive::StatValues stats = {}) {
      stats[MaxHealth] = health;
      return Play({.ViewType = "brass_bee", .AttackType = type, .Stats = stats});
    };
    // Stats not named in a call keep their values, so each step also sets back what the one before
    // it raised.
    fight.SetHeroStats({{AttackCount, 3}});
    // Three hits leave the enemy 100 of 400. The first hit of the next turn kills, and the two
    // attacks left over are dropped.
    EXPECT_EQ(play(400, {{AttackCount, 2}}), "H100 H100 H100 e10 e10 H100");
    fight.SetHeroStats({{AttackCount, 1}, {ComboAttack, 1}, {ComboAttackDamage, 0.5f}});
    EXPECT_EQ(play(250), "H100 H50 e10 H100");
    fight.SetHeroStats({{ComboAttack, 0}, {RageChargeAttack, 0.5f}, {CurrentRage, 0}});
    // At half a charge a turn the hero's rage comes every second turn, while the enemy's comes
    // every turn. The hero deals 100, 300, 100 and 300, which passes 700 on the last rage.
    EXPECT_EQ(play(700, {{RageChargeAttack, 1}}), "H100 e10 e!20 H100 H!200 e10 e!20 H100 e10 e!20 H100 H!200");
    fight.SetHeroStats({{RageChargeAttack, 0}});
  }
}

TEST_F(Turns, AComboShotAtAnEnemyWhoHasFallenMeanwhileEndsTheTurn) {
  fight.Hero()->Data().AttackType = AttackType::Range;
  fight.SetHeroStats({{AttackCount, 1}, {ComboAttack, 1}});
  const auto enemy = fight.Begin({.Stats = {{MaxHealth, 1000}}});
  // By now the first hit has landed and the combo is under way, so the magic kills its target
  // before the second shot counts.
  game.Until([&] { return fight.Hero()->Data().IsCombo; }, "a combo");
  HitByMagic(enemy, 9999);
  EXPECT_EQ(fight.Finish(), BattleState::Waiting);
  EXPECT_EQ(blows, "H100 H*9999");
  EXPECT_FALSE(fight.Hero()->Data().IsCombo);
}

TEST_F(Turns, ACounterAttackJumpsTheQueueAndCountsNoRound) {
  // The counter deals 10 times 3 and comes before the enemy's own turn, which it doesn't replace.
  EXPECT_EQ(Play({.Stats = {{MaxHealth, 200}, {CounterAttack, 1}, {CounterAttackDamage, 3}}}), "H100 e30 e10 H100");
  EXPECT_EQ(fight.Run().BattleContext.RoundsComplete.Value(), 2);
}

TEST_F(Turns, AnArmedStrikeIsSpentOnceAndOnlyInMelee) {
  fight.Hero()->Data().CustomAttackData =
      CustomAttackData{.AnimationKey = AnimationKey::GiantSlayer, .AttackDelay = 0.5f, .DamageMultiply = 1.75f};
  fight.Hero()->Data().AttackType = AttackType::Range;
  // The ranged fight leaves the strike armed. The melee fight then spends it for 100 times 1.75,
  // and a plain hit takes the last 25.
  EXPECT_EQ(Play({.Stats = {{MaxHealth, 100}}}), "H100");
  fight.Hero()->Data().AttackType = AttackType::Melee;
  EXPECT_EQ(Play({.Stats = {{MaxHealth, 200}}}), "H*175 e10 H100");
}

TEST_F(Turns, AnArmedStrikeAtAnEnemyWhoFallsBeforeItLandsEndsTheTurn) {
  fight.Hero()->Data().CustomAttackData =
      CustomAttackData{.AnimationKey = AnimationKey::GiantSlayer, .AttackDelay = 0.5f, .DamageMultiply = 1.75f};
  const auto enemy = fight.Begin({.Stats = {{MaxHealth, 1000}}});
  const ICharacterData& hero = fight.Hero()->Data();
  // The strike has begun but its delay has not run out, which leaves room for the magic to kill
  // first.
  game.Until([&] { return hero.CurrentState.Value() == CharacterState::CustomAttack; }, "the armed strike");
  HitByMagic(enemy, 9999);
  EXPECT_EQ(fight.Finish(), BattleState::Waiting);
  EXPECT_EQ(blows, "H*9999 H*0") << "The strike lands on the fallen, harmlessly";
  EXPECT_FALSE(hero.CustomAttackData);
}

TEST_F(Turns, TheStunnedLoseTheirTurnsUntilTheRoundLimitLosesTheFight) {
  fight.Run().CoreModel->RoundsLimit = 3;
  // The enemy starts with its rage charged, so the log also shows that a stun holds back the rage.
  fight.Begin({.Stats = {{CurrentRage, 1}}})->StatusController().AddStatus(CharacterStatus::Stun);
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  EXPECT_EQ(blows, "H100 H100 H100");
}

// A kind that content names and nothing draws: each shot misses, and every turn still ends, extra attacks and combos
// and all, until the round limit loses the fight.
TEST_F(Turns, AShotWithNothingToCarryItMissesAndTheTurnGoesOn) {
  constexpr auto Undrawn = static_cast<ProjectileType>(2);
  fight.Run().CoreModel->RoundsLimit = 3;
  fight.Hero()->Data().AttackType = AttackType::Range;
  fight.Hero()->Data().ProjectileType = Undrawn;
  fight.SetHeroStats({{AttackCount, 2}, {ComboAttack, 1}});
  const auto enemy = fight.Begin({.AttackType = AttackType::Range, .Stats = {{MaxHealth, 1000}}});
  // The enemy exists only once the fight has begun, so its projectile is set here and not with the
  // hero's.
  enemy->Data().ProjectileType = Undrawn;
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  EXPECT_EQ(blows, "");
  EXPECT_EQ(fight.Run().BattleContext.RoundsComplete.Value(), 3);
  // Many shots miss over the three rounds, yet the fault is logged once and not for every shot.
  const std::vector<std::string> errors = game.TakeErrors();  // the log's error and its report
  EXPECT_THAT(errors,
              testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("no pool of the projectile 2"))));
}

TEST_F(Turns, AFreeReviveIsSpentAndTheNextDeathIsFinal) {
  fight.SetHeroStats({{Revive, 1}, {ReviveMaxCount, 1}, {ReviveMaxHp, 0.75f}});
  fight.Begin({.Stats = {{Damage, 600}}});
  EXPECT_EQ(fight.Finish(), BattleState::BattleOver);
  // From 1000 health two blows bring the hero to -200. He revives at 750, and two more leave him
  // at -450.
  EXPECT_EQ(blows, "H100 e600 H100 e600 H100 e600 H100 e600");
  EXPECT_EQ(HealthOf(fight.Hero()), -450);
}

TEST_F(Turns, AHeroWhoFallsWithTheEnemyBetweenTurnsIsRevivedAndWins) {
  fight.SetHeroStats({{Revive, 1}, {ReviveMaxCount, 1}, {ReviveMaxHp, 0.5f}});
  const auto enemy = fight.Begin({});
  game.Until([&] { return fight.Hero()->Data().CurrentState.Value() == CharacterState::UseAbilities; }, "abilities");
  HitByMagic(enemy, 9999);
  HitByMagic(fight.Hero(), 9999);
  EXPECT_EQ(fight.Finish(), BattleState::Waiting);
  EXPECT_EQ(HealthOf(fight.Hero()), 500);
}

TEST_F(Turns, AFightWonUnderAMenuDoesNotLeaveTheNextOneFrozen) {
  const auto enemy = fight.Begin({.Stats = {{MaxHealth, 100}}});
  // The killing blow has landed and the hero is still on his way back when time stops. The fight
  // must finish even so, and the next one must run at a moving clock.
  game.Until([&] { return fight.Hero()->Data().AttackState.Value() == AttackState::MoveBackward; }, "the dash back");
  fight.Run().TimeConfig.SetTimeMultiplier(0);
  EXPECT_EQ(fight.Finish(), BattleState::Waiting);
  fight.ReturnToBoard();
  EXPECT_EQ(Play({.Stats = {{MaxHealth, 100}}}), "H100");
}

// Whatever the stats, the speed and the pauses, and whenever magic fells the enemy.
TEST_F(Turns, EveryFightEnds) {
  // The fixed seed makes a failing round repeat. Braced lists evaluate left to right, so
  // reordering the draws changes every fight after them.
  SeededRandom random(20);
  const auto luck = [&] {
    return drive::StatValues{{Damage, random.Float(40, 200)},
                             {Protection, random.Float(0, 30)},
                             {CritChance, random.Float(0, 0.6f)},
                             {Evasion, random.Float(0, 0.3f)},
                             {CounterAttack, random.Float(0, 0.4f)},
                             {ComboAttack, random.Float(0, 0.7f)},
                             {AttackCount, static_cast<float>(random.Int(1, 4))},
                             {RageChargeAttack, random.Float(0, 0.8f)},
                             {MaxHealth, random.Float(100, 700)}};
  };
  const auto range = [&] { return random.Int(0, 2) ? AttackType::Melee : AttackType::Range; };
  fight.Run().CoreModel->RoundsLimit = 100;
  const Vec2 home = fight.Hero()->View()->Transform().LocalPosition();

  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE(round);
    fight.SetHeroStats(luck());
    // Laid over the random stats, so that a hero who falls can still win, as the check for
    // `Waiting` demands of each round.
    fight.SetHeroStats({{Revive, 99}, {ReviveMaxCount, 1}, {ReviveMaxHp, 1}});
    fight.Hero()->Data().AttackType = range();
    const auto enemy =
        fight.Begin({.ViewType = round % 2 ? "dew_slime" : "windup_ram", .AttackType = range(), .Stats = luck()});
    // A ranged hero doesn't spend the strike, so it can stay armed into later rounds.
    if (round % 5 == 0)
      fight.Hero()->Data().CustomAttackData =
          CustomAttackData{.AnimationKey = AnimationKey::Cast, .AttackDelay = 0.3f, .DamageMultiply = 2};
    TimeConfig& time = fight.Run().TimeConfig;
    time.SetTimeMultiplier(std::array{1.f, 1.5f, 2.f, 3.f, 10.f}.at(random.Int(0, 5)));

    // One round in three gets -1, which no frame matches, so it goes without magic.
    const int magicFrame = round % 3 ? random.Int(0, 240) : -1;
    for (int frame = 0; !fight.IsOver(); ++frame, game.Step()) {
      // Turns a fight that never ends into a failure that names the state it hangs in.
      if (frame == 20'000) game.Fail("The fight is stuck in " + EnumName(fight.Machine().BattleState()));
      if (frame == magicFrame) HitByMagic(enemy, 9999);
      if (random.Int(0, 40) > 0) continue;
      // The speed is read before time is stopped, so that the round goes on at its own pace
      // afterwards. Frames stepped during the stop don't count towards `frame`.
      const float speed = time.TimeMultiplier();
      fight.Scene().SetPause(random.Int(0, 2), false);
      time.SetTimeMultiplier(0);
      game.Step(random.Int(1, 30));
      time.SetTimeMultiplier(speed);
      fight.Scene().SetPause(false, false);
    }
    ASSERT_EQ(fight.Machine().BattleState(), BattleState::Waiting);
    fight.ReturnToBoard();
    ASSERT_NEAR(Distance(fight.Hero()->View()->Transform().LocalPosition(), home), 0, 0.5);
    ASSERT_TRUE(fight.Run().ProjectilesManager.CharacterProjectiles.empty());
    game.FailOnLoggedErrors();
  }
}

}  // namespace
}  // namespace bw::Game
