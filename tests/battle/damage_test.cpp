/*
 * Checks the arithmetic of hits, stats, modifiers and heals on a hero and one enemy in a paused
 * fight. A test sets stats, adds a request to a queue in CombatData or calls the stats controller,
 * and reads the result straight after, so the tests rely on Add having dealt with a request when
 * it returns. Where chance matters, scripted rolls or chances of 1 settle it.
 */
#include <gmock/gmock.h>

#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_statuses.h"
#include "support/fight_test.h"

namespace bw::Game {
namespace {

using enum StatName;
using drive::StatValues;
using testing::ElementsAre;

// The fighters stand face to face, and the run is paused: nothing happens but the hits that a test asks for.
class DamageRules : public FightTest {
 protected:
  DamageRules() { fight.Scene().SetPause(true, false); }

  Ptr<DamageData> Request(float damage) const {
    const auto request = Make<DamageData>();
    request->Author = fight.Hero();
    request->Targets = {enemy};
    request->SetDamageTarget();
    request->AttackDamage = request->AttackStats[Damage] = damage;
    request->IsCharacter = true;
    return request;
  }

  // The health that the enemy loses.
  float Deal(const Ptr<DamageData>& request) {
    const float before = HealthOf(enemy);
    fight.Run().CombatData.DamageData.Add(request);
    return before - HealthOf(enemy);
  }

  // The table of hits never restores health between its cases, so there must be enough for the sum
  // of them.
  Ptr<EnemyCharacterController> enemy = fight.Begin({.Stats = {{MaxHealth, 100'000}}});
};

TEST_F(DamageRules, ANormalHitDealsExactlyWhatItsRollsSay) {
  struct Case {
    const char* Name;
    float Blow;
    StatValues Hero, Enemy;
    // Critical, dodge, counter.
    std::deque<float> Rolls;
    // Fractions are cut only at the end: 10.7 with factors 1.5 and 2 gives 32.1 and so 32, where
    // cutting first would give 30.
    float Dealt;
    bool IsCombo = false, IsCounter = false, IsStunned = false;
  };
  // A roll succeeds only below its chance, so 0 fails against 0 and 0.25 against 0.25. Protection
  // is subtracted but stops at most 30 of 40, which leaves 10. With 21 against 10, a critical hit
  // multiplies the remaining 11, not the 21. Shorter lists belong to hits that end their rolls
  // early: a dodge leaves no counter to roll for, and a stunned target rolls for neither.
  const Case cases[]{
      {"plain", 40.9f, {}, {}, {0, 0, 0}, 40},
      {"protection", 40, {}, {{Protection, 15}}, {0, 0, 0}, 25},
      {"protection stops three quarters at most", 40, {}, {{Protection, 500}}, {0, 0, 0}, 10},
      {"never less than one", 1, {}, {{Protection, 500}}, {0, 0, 0}, 1},
      {"critical, after protection", 21, {{CritChance, 0.3f}}, {{Protection, 10}}, {0.29f, 0, 0}, 16},
      {"a roll of the very chance fails", 20, {{CritChance, 0.25f}}, {}, {0.25f, 0, 0}, 20},
      {"a critical hit can be dodged", 20, {{CritChance, 1}}, {{Evasion, 0.5f}}, {0.9f, 0.4f}, 0},
      {"a countering target resists", 40, {}, {{CounterAttack, 0.5f}, {CounterResist, 0.25f}}, {0, 0, 0.4f}, 30},
      {"combo and counter multiply",
       10.7f,
       {{ComboAttackDamage, 1.5f}, {CounterAttackDamage, 2}},
       {},
       {0, 0, 0},
       32,
       true,
       true},
      {"the stunned neither dodge nor counter",
       10,
       {{StunDamage, 3}},
       {{Evasion, 1}, {CounterAttack, 1}},
       {0},
       30,
       false,
       false,
       true},
      {"a shield goes first", 50, {}, {{CurrentShield, 30}}, {0, 0, 0}, 20},
      {"a shield may take it all", 20, {}, {{CurrentShield, 30}}, {0, 0, 0}, 0},
      {"a boss shrugs off an instant kill",
       10,
       {{InstantKillActive, 1}},
       {{InstantKillReduction, 1}, {Evasion, 1}},
       {0},
       0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    fight.SetHeroStats(test.Hero);
    for (const auto& [name, value] : test.Enemy) enemy->StatsController().SetStat(name, value);
    fight.Hero()->Data().IsCombo = test.IsCombo;
    fight.Hero()->Data().IsCounter = test.IsCounter;
    if (test.IsStunned) enemy->StatusController().AddStatus(CharacterStatus::Stun);
    {
      ScriptedRolls rolls(test.Rolls);
      EXPECT_EQ(Deal(Request(test.Blow)), test.Dealt);
    }
    // Matters most in the last case, where the boss survives and the instant kill is spent all the
    // same.
    EXPECT_EQ(fight.Hero()->GetStatValue(InstantKillActive), 0);

    // The enemy serves every case, so a Protection of 500 left behind would spoil the next one.
    enemy->StatusController().RemoveStatus(CharacterStatus::Stun);
    fight.SetHeroStats({{CritChance, 0}});
    for (const auto& [name, value] : test.Enemy) enemy->StatsController().SetStat(name, 0);
  }
  EXPECT_TRUE(fight.Run().CombatData.DamageData.empty());
}

TEST_F(DamageRules, RageCustomAndMagicHitsRollNothing) {
  // If these hits rolled, chances of 1 would make them critical or dodged. Instead 11 times 2.5 is
  // cut to 27, 35.5 to 35, and 11 times 1.5 to 16, while water has no multiplier set and stays at
  // 11.
  fight.SetHeroStats({{RageDamage, 2.5f}, {FireDamageMultiplier, 1.5f}, {CritChance, 1}});
  enemy->StatsController().SetStat(Evasion, 1);
  const auto rage = Request(11), custom = Request(35.5f), fire = Request(11), water = Request(11);
  rage->IsRage = custom->IsCustom = fire->IsMagic = water->IsMagic = true;
  fire->IsCharacter = water->IsCharacter = false;
  fire->ElementalType = ElementalType::Fire;
  water->ElementalType = ElementalType::Water;

  ScriptedRolls none({});
  EXPECT_THAT((std::vector{Deal(rage), Deal(custom), Deal(fire), Deal(water)}), ElementsAre(27, 35, 16, 11));
}

TEST_F(DamageRules, AKillIsAnnouncedInOrderAlsoWhenAnotherHitIsNestedInIt) {
  std::vector<std::string> heard;
  BattleContext& battle = fight.Run().BattleContext;
  // Runs while the first hit is still being worked out and aims a second at the hero. That one
  // must not raise OnCrit itself, or requests would be added without end.
  battle.OnCrit.Subscribe(scope, [&] {
    const auto backlash = Request(5);
    backlash->IsCharacter = false;
    backlash->DamageTarget = backlash->Targets.at(0) = fight.Hero();
    fight.Run().CombatData.DamageData.Add(backlash);
  });
  battle.OnEnemyDeath.Subscribe(scope, [&] { heard.push_back("death"); });
  battle.OnEnemyDamageTakenByHand.Subscribe(scope, [&] { heard.push_back("by hand"); });
  battle.OnEnemyDamageTaken.Subscribe(scope, [&] { heard.push_back("enemy hurt"); });
  battle.OnDamageTaken.Subscribe(scope, [&](const auto& who) { heard.push_back(who->IsHero() ? "hero hit" : "hit"); });
  fight.Hero()->AttackCompleted.Subscribe(scope, [&] { heard.push_back("completed"); });
  fight.Run().CombatData.CharacterDied.Subscribe(scope, [&] { heard.push_back("died"); });

  fight.SetHeroStats({{InstantKillActive, 1}, {CritChance, 1}});
  Deal(Request(1));
  EXPECT_THAT(heard, ElementsAre("hero hit", "death", "completed", "by hand", "enemy hurt", "hit", "died"));
  EXPECT_EQ(Deal(Request(1)), 0) << "The dying take no more";
}

TEST_F(DamageRules, EachStatChangesByItsOwnRule) {
  struct Case {
    StatName Stat;
    float From, Change, To;
  };
  // Damage moves in whole steps of at least 1: 25 gains 2 of its 2.5, and 5 gains 1 for its 0.5.
  // Going down it stops at 1 and Protection at 0. MaxShield forgets the 7 it had and takes 300 or
  // 0 from the change alone. The last case must stay last, as its 300 is checked after the loop.
  const Case cases[]{
      {Damage, 25, 0.1f, 27},           {Damage, 5, 0.1f, 6},     {Damage, 5, -2, 1},
      {Protection, 0, 0.5f, 1},         {Protection, 2, -9, 0},   {CurrentRage, 0.6f, 0.7f, 1},
      {CritChance, 0.25f, 0.5f, 0.75f}, {CounterResist, 0, 1, 0}, {MaxShield, 7, -0.1f, 0},
      {MaxShield, 7, 0.3f, 300},
  };
  const auto hero = fight.Hero();
  for (const Case& test : cases) {
    fight.SetHeroStats({{test.Stat, test.From}});
    EXPECT_EQ(hero->StatsController().ApplyStat(test.Stat, test.Change), test.To - test.From) << EnumName(test.Stat);
  }
  EXPECT_EQ(hero->GetStatValue(CurrentShield), 300);
  EXPECT_EQ(hero->GetStatValue(SpellDamage), hero->GetStatValue(Damage));

  fight.SetHeroStats({{MaxHealth, 100}, {CurrentHealth, 50}});
  // Raising the maximum by half keeps the share, 50 of 100 becoming 75 of 150. Lowering it to
  // 112.5 leaves the 75 alone.
  hero->StatsController().ApplyStat(MaxHealth, 0.5f);
  EXPECT_EQ(std::pair(HealthOf(hero), hero->GetStatValue(MaxHealth)), std::pair(75.f, 150.f));
  hero->StatsController().ApplyStat(MaxHealth, -0.25f);
  EXPECT_EQ(std::pair(HealthOf(hero), hero->GetStatValue(MaxHealth)), std::pair(75.f, 112.5f));
}

TEST_F(DamageRules, ModifiersApplyInOrderAndLeaveNoTrace) {
  const auto hero = fight.Hero();
  CharacterStatsController& stats = hero->StatsController();
  // The base is 100: plus 10, then half more, is 165, while the other order would give 160.
  const int plus = stats.AddStartModifier({.Id = 7, .StatName = Damage, .Formula = StatFormula::Plus, .Value = 10});
  stats.AddStartModifier({.StatName = Damage, .Value = 0.5f});
  EXPECT_EQ(hero->GetStatValue(Damage), 165);
  stats.RemoveStartModifier(plus);
  EXPECT_EQ(hero->GetStatValue(Damage), 150);

  fight.SetHeroStats({{MaxHealth, 100}, {CurrentHealth, 50}});
  for (const auto& [formula, value, health] :
       {std::tuple(StatFormula::Multiply, 0.5f, 75), {StatFormula::Plus, 20, 60}}) {
    const int id = stats.AddStartModifier({.StatName = MaxHealth, .Formula = formula, .Value = value});
    EXPECT_FLOAT_EQ(HealthOf(hero), health);
    stats.RemoveStartModifier(id);
    EXPECT_FLOAT_EQ(HealthOf(hero), 50);
  }
}

TEST_F(DamageRules, HealsStayBetweenOneAndTheMaximumAndDoNotRaiseTheDead) {
  // A heal is a share of a maximum of 1000, so 0.25 adds 250. Taking half from 300 would end at
  // -200 and stops at 1.
  for (const auto& [from, heal, to] :
       {std::tuple(500.f, 0.25f, 750), {500, 0.7f, 1000}, {300, -0.5f, 1}, {0, 0.5f, 0}}) {
    fight.SetHeroStats({{CurrentHealth, from}});
    fight.Run().CombatData.HealData.Add({heal, VFXType::Heal, true, fight.Hero()});
    EXPECT_EQ(HealthOf(fight.Hero()), to);
  }
  EXPECT_TRUE(fight.Run().CombatData.HealData.empty());
}

}  // namespace
}  // namespace bw::Game
