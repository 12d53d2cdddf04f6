// Moments of a fight.
#include "drive/staged_fight.h"
#include "gallery/scene.h"
#include "run/level/combat_records.h"

namespace bw::gallery {
namespace {

using drive::StagedFight;
using enum Game::StatName;

// Runs the game until the event is next raised, then for the given seconds more. A raise before
// the call is not seen, so call it ahead of the moment. The handler writes to a local variable, so
// its subscription is tied to a scope that ends with this call.
template <class... Args>
void PlayPast(Driver& game, Event<Args...>& event, double secondsAfter) {
  Scope scope;
  bool happened = false;
  event.Subscribe(scope, [&] { happened = true; });
  game.Until([&] { return happened; }, "the moment of the fight");
  game.Wait(secondsAfter);
}

void CriticalHit(Driver& game) {
  StagedFight fight(game);
  fight.Begin({.Stats = {{MaxHealth, 600}}});
  // The first round passes with the hero's usual chance. Only then does a chance of 1 make his
  // next hit critical, so OnCrit is sure to follow while the enemy's 600 health lasts.
  PlayPast(game, fight.Run().BattleContext.OnEnemyTurnEnd, 0);
  fight.SetHeroStats({{CritChance, 1}});
  PlayPast(game, fight.Run().BattleContext.OnCrit, 0.09);
}

void Shot(Driver& game) {
  StagedFight fight(game);
  fight.SetHeroStats({{MaxShield, 200}, {CurrentShield, 120}});
  fight.Begin({.ViewType = "brass_bee", .AttackType = Game::AttackType::Range, .Stats = {{AttackCount, 2}}});
  PlayPast(game, fight.Run().BattleContext.OnEnemyTurnEnd, 0);
  // Looked for only once the enemy's first turn is over, so the opening volley is not what the
  // scene waits for.
  game.Until([&] { return !fight.Run().ProjectilesManager.EnemiesProjectiles.empty(); }, "a shot");
  game.Wait(0.06);
}

void Ultimate(Driver& game) {
  StagedFight fight(game);
  fight.Begin(
      {.ViewType = "old_millhelm", .Stats = {{RageChargeAttack, 0.4f}}, .BattleType = Game::BattleEnemyType::Boss});
  fight.SetHeroStats({{RageChargeAttack, 0.5f}});
  PlayPast(game, fight.Run().CombatData.CausedRageDamage, 0.06);
}

// A maximum that falls on a half, with the hero healed past it after the enemy's first blow.
void HealedToFull(Driver& game) {
  StagedFight fight(game);
  fight.SetHeroStats({{MaxHealth, 662.5f}, {CurrentHealth, 300}});
  // A blow of 1 hardly touches the 300 health, so the hero is sure to live until the heal.
  fight.Begin({.Stats = {{Damage, 1}}});
  PlayPast(game, fight.Run().BattleContext.OnEnemyTurnEnd, 0);
  fight.Run().CombatData.HealData.Add({1, Game::VFXType::Heal, true, fight.Hero()});
  game.Wait(0.5);
}

// A hero and an enemy a blow short of their maxima in thousands, which neither reads as.
void NearlyFull(Driver& game) {
  StagedFight fight(game);
  // One plain blow each leaves the hero 1500 - 40 = 1460 and the enemy 38745 - 45 = 38700. Rounded
  // to one decimal in thousands these would be 1.5 and 38.7, the same as their maxima, which is
  // the case this scene is for.
  fight.SetHeroStats({{MaxHealth, 1'500}, {CurrentHealth, 1'500}, {Damage, 45}});
  fight.Begin({.Stats = {{MaxHealth, 38'745}, {Damage, 40}}});
  PlayPast(game, fight.Run().BattleContext.OnEnemyTurnEnd, 0.5);
}

void Revival(Driver& game) {
  StagedFight fight(game);
  // The revival is granted before the fight begins, since the ram's blow of 1200 is meant to kill
  // at once. The wait after the death then runs on into the return.
  fight.SetHeroStats({{Revive, 1}, {ReviveMaxCount, 1}, {ReviveMaxHp, 0.5f}});
  fight.Begin({.ViewType = "windup_ram", .Stats = {{Damage, 1200}}});
  PlayPast(game, fight.Run().CombatData.CharacterDied, 1.4);
}

const Rows<Scene> FightScenes{
    {"fight_critical", CriticalHit}, {"fight_shot", Shot},           {"fight_ultimate", Ultimate},
    {"fight_revive", Revival},       {"fight_healed", HealedToFull}, {"fight_nearly_full", NearlyFull},
};

}  // namespace
}  // namespace bw::gallery
