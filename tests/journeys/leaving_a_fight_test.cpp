#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "support/fight_test.h"

namespace bw::Game {
namespace {

using enum StatName;
using LeavingAFight = FightTest;

// The fight has a dash, a combo, shots, both rages, spells and buffs of both sides, a death with its revive, and a
// kill.
TEST_F(LeavingAFight, LeavesNothingRunningAndNobodyAliveWheneverItHappens) {
  constexpr int FramesBetweenTries = 7;
  bool wasOver = false;
  for (int frames = 0; !wasOver; frames += FramesBetweenTries) {
    SCOPED_TRACE(frames);
    fight.SetHeroStats(
        {{ComboAttack, 1}, {RageChargeAttack, 0.3f}, {Revive, 1}, {ReviveMaxCount, 1}, {ReviveMaxHp, 1}});
    for (const char* id :
         {"idFireWeapon1", "idRoundFireball1", "idRoundIceSpike1", "idIceShield1", "idLunge1", "idHex1"})
      fight.Scene().CardsController().TakeCard({.Id = id});
    const std::weak_ptr<IBaseCharacterController> hero = fight.Hero();
    const std::weak_ptr<IBaseCharacterController> enemy =
        fight.Begin({.ViewType = "brass_bee",
                     .AttackType = AttackType::Range,
                     .Stats = {{Damage, 500}, {MaxHealth, 1100}, {RageChargeAttack, 1}},
                     .Skills = {"FoeCuckoo"}});
    fight.Run().TimeConfig.SetTimeMultiplier(1.5f);
    game.Step(frames);
    wasOver = fight.IsOver();

    fight.NewRun();
    game.FailOnLoggedErrors();
    ASSERT_TRUE(hero.expired());
    ASSERT_TRUE(enemy.expired());
  }
}

}  // namespace
}  // namespace bw::Game
