// The rules of abilities and buffs, each shown by a few abilities of the test's own.
#include "abilities/characters/character_stats.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/projectile.h"
#include "abilities/model/ability.h"
#include "abilities/model/active_buff.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/json/serialize.h"
#include "run/cards/card_model.h"
#include "state/config/system_model.h"
#include "support/fight_test.h"

namespace bw::Game {
namespace {

using enum StatName;

// A test writes its abilities as JSON, plays a fight with them and compares the magic hits as
// whole numbers. The hero's damage is 100 here, so a DamagePercent of 0.2 shows up as 20.
class Abilities : public FightTest {
 protected:
  // Starts a run that knows these abilities and no others.
  void Configure(const std::string& abilities) {
    // The brackets are added here, so callers pass one object or several parted by commas. A test
    // calls this before it grants or requests anything, since those act on the run that is current
    // at that moment.
    fight.Restart([&](Core::SystemModel& config) {
      config.AbilitiesModel->Abilities = FromJson<std::vector<Ptr<BaseAbility>>>("[" + abilities + "]");
    });
    // Subscribed after the restart, so that it listens to the combat data of the new run. The list
    // of spells is not emptied, so hits add up over the fights of a test.
    Combat().DamageData.Removed.Subscribe(scope, [this](const Ptr<DamageData>& hit) {
      // This is the damage of the attack, not the health lost, so a hit of 2000 is noted in full
      // even when the target had less. Rounding lets the tests compare exactly.
      if (hit->IsMagic) spells.push_back(std::lround(hit->AttackStats.at(Damage)));
    });
  }

  void Grant(const std::string& id) { fight.Scene().RequireSystem<AbilitiesSystem>().AddAbility(id, fight.Hero()); }

  // The hero is the author even when he is also the target, so percentages count from his damage.
  // A chance of 1 keeps luck out of the result.
  void Request(const std::string& id, Combatant target) {
    const auto request = Make<ActiveBuff>();
    request->Id = id;
    request->Author = fight.Hero();
    request->Target = std::move(target);
    request->Chance = 1;
    Combat().AddBuffs.Add(request);
  }

  // Until the hero's first abilities of that round have been used.
  void UntilRound(int round) {
    // The round count alone does not tell whose turn it is, so the state has to match as well.
    // Round 1 is the first.
    game.Until(
        [&] {
          return fight.Run().BattleContext.RoundsComplete.Value() == round &&
                 fight.Machine().BattleState() == BattleState::PlayerTurn;
        },
        "the round");
  }

  CombatData& Combat() const { return fight.Run().CombatData; }
  float HeroStat(StatName name) const { return fight.Hero()->GetStatValue(name); }

  // The magic hits so far.
  std::vector<long> spells;
};

using Hits = std::vector<long>;

// Five doses count as three, so a tick deals 100 * 0.1 * 3 = 30, once in each of two turns. The
// finishing 50 is 100 * 0.5 and does not grow with the stack.
TEST_F(Abilities, ABuffStacksUpToItsLimitTicksOnceATurnAndEndsWithItsFinish) {
  Configure(R"({"Id": "Dose", "Type": "Buff", "Triggers": ["OnCharacterTurnEnd"], "Components": {
    "Buff": {"CanOverlap": true}, "RoundsDuration": {"Duration": 2}, "DamagePercent": {"Value": 0.1},
    "OverlayDamagePercentMultiply": {"MaxCount": 3}, "FinishDamage": {"Value": 0.5}}})");
  const auto enemy = fight.Begin({});
  for (int dose = 0; dose < 5; ++dose) Request("Dose", enemy);
  UntilRound(4);
  // The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(spells, (Hits{30, 30, 50}));
  EXPECT_TRUE(Combat().ActiveBuffs.empty());
}

// The tick of Fuse, 20 * 100 = 2000, already kills, yet its finish of 3000 must come exactly once.
// Bomb has no tick and kills with its finish of 4000. Both fights share a run, so the three hits
// stand in one list.
TEST_F(Abilities, ABuffWhoseOwnDamageKillsIsEndedOnce) {
  Configure(R"({"Id": "Fuse", "Type": "Buff", "Triggers": ["OnCharacterTurnEnd"], "Components": {
    "RoundsDuration": {"Duration": 1}, "DamagePercent": {"Value": 20}, "FinishDamage": {"Value": 30}}},
    {"Id": "Bomb", "Type": "Buff", "Triggers": ["OnCharacterTurnEnd"], "Components": {
    "RoundsDuration": {"Duration": 1}, "FinishDamage": {"Value": 40}}})");
  for (const char* id : {"Fuse", "Bomb"}) {
    Request(id, fight.Begin({}));
    EXPECT_EQ(fight.Finish(), BattleState::Waiting);
    fight.ReturnToBoard();
  }
  EXPECT_EQ(spells, (Hits{2000, 3000, 4000}));
}

// Brief stacks up to two, 2 * 5 = 10, and Lasting, which has no stacking component, counts once
// with 100, which makes 110. The requests alternate so that each buff is stacked while the other's
// modifier is in place. When Brief runs out only its 10 may go, and the end of the fight takes the
// rest.
TEST_F(Abilities, AStackedBuffLeavesTheModifiersOfOthersAlone) {
  Configure(R"({"Id": "Brief", "Type": "Buff", "Triggers": ["OnCharacterTurnEnd"], "Components": {
    "Buff": {"CanOverlap": true}, "RoundsDuration": {"Duration": 1}, "OverlayStatMultiply": {"MaxCount": 2},
    "StartChangeStat": {"StatModifiers": [{"StatName": "Protection", "Formula": "Plus", "Value": 5}]}}},
    {"Id": "Lasting", "Type": "Buff", "Components": {"Buff": {"CanOverlap": true},
    "StartChangeStat": {"StatModifiers": [{"StatName": "Protection", "Formula": "Plus", "Value": 100}]}}})");
  fight.Begin({});
  for (const char* id : {"Brief", "Lasting", "Brief", "Lasting", "Brief", "Lasting"}) Request(id, fight.Hero());
  EXPECT_EQ(HeroStat(Protection), 110);
  UntilRound(2);
  EXPECT_EQ(HeroStat(Protection), 100);
  fight.Finish();
  EXPECT_EQ(HeroStat(Protection), 0);
}

// The shield is 0.015 of 1000 health, which is 15, and an enemy hit takes 10. By round 3 the enemy
// has had two turns, one of them frozen, so 5 is left. The next hit breaks the shield, takes the
// other 5 from health and ends Shell with it.
TEST_F(Abilities, AFreezeCostsTheEnemyOneTurnAndABrokenShieldEndsItsBuff) {
  Configure(R"({"Id": "Freeze", "Type": "Buff", "Triggers": ["OnEnemyTurnEnd"], "Components": {
    "RoundsDuration": {"Duration": 1}, "EnemyFreeze": {}, "AddStatus": {"Statuses": ["Freeze"]}}},
    {"Id": "Shell", "Type": "Buff", "Components": {
    "StartAddPermStat": {"Stats": {"MaxShield": 0.015}}, "StatChangeEvent": {"StatName": "CurrentShield"}}})");
  Request("Freeze", fight.Begin({}));
  Request("Shell", fight.Hero());
  UntilRound(3);
  EXPECT_EQ(HeroStat(CurrentShield), 5);
  UntilRound(4);
  EXPECT_EQ(HealthOf(fight.Hero()), 995);
  EXPECT_TRUE(Combat().ActiveBuffs.empty());
}

// At the start of the battle there is no target yet, so Shout neither hits nor spreads Fear. The
// attack in round 1 has one, and by round 2 both have happened.
TEST_F(Abilities, WithoutATargetOnlyWhatIsMeantForTheAuthorHappens) {
  Configure(R"({"Id": "Shout", "Type": "Attack", "Triggers": ["OnBattleStart", "OnAttack"], "Components": {
    "DamagePercent": {"Value": 1}, "CastVfx": {"Type": "Hex", "TargetType": "Enemy"},
    "ForeverVfx": {"Type": "Hex", "TargetType": "Enemy"},
    "AddBuffs": {"Buffs": [{"Id": "Fear", "Chance": 1, "TargetType": "Enemy"}, {"Id": "Pride", "Chance": 1}]}}},
    {"Id": "Fear", "Type": "Buff"},
    {"Id": "Pride", "Type": "Buff", "Components": {"StartChangeStat": {}, "StartDamageByHpModifier": {"Value": 0.01}}})");
  Grant("Shout");
  Request("Pride", fight.Hero());
  fight.Begin({});
  UntilRound(1);
  EXPECT_TRUE(spells.empty());
  EXPECT_FALSE(Combat().ActiveBuffs.contains("Fear"));
  UntilRound(2);
  // The braces make a list of one hit of 100; parentheses would make a hundred zeros.
  EXPECT_EQ(spells, Hits{100});
  EXPECT_TRUE(Combat().ActiveBuffs.contains("Fear"));
}

// Drill adds 1 to Protection at a round start, at most twice a fight. The gain outlives the fight
// and the count starts anew, hence 2 and then 4. The enemy's 400 health has to last beyond two
// round starts, or the limit would not be put to the test.
TEST_F(Abilities, AUseLimitHoldsForOneFightAndAStatGambleNeedsNoBuff) {
  Configure(R"({"Id": "Drill", "Type": "Simple", "Triggers": ["OnRoundStart"], "Components": {"UseCount": {"Count": 2},
    "StatChance": {"Chance": 1, "StatModifiers": [{"StatName": "Protection", "Formula": "Plus", "Value": 1},
                                                    {"StatName": "CurrentRage", "Value": 0.125}]}}})");
  Grant("Drill");
  for (const float uses : {2.f, 4.f}) {
    fight.Begin({.Stats = {{MaxHealth, 400}}});
    fight.Finish();
    EXPECT_EQ(HeroStat(Protection), uses);
    fight.ReturnToBoard();
  }
}

// Sling is the ability that is granted, and Stone is the shot it refers to by id. A volley is
// three stones of 0.2 * 100 = 20 each. Tests that use this rely on the order, with Stone at index
// 1.
constexpr auto Volley = R"({"Id": "Sling", "Type": "Projectile", "Triggers": ["OnRoundStart"], "Components": {
  "RoundCondition": {"Value": 1}, "UseProjectile": {"Id": "Stone"}}},
  {"Id": "Stone", "Tag": "Stone", "Type": "Projectile", "Components": {"DamagePercent": {"Value": 0.2},
  "ProjectileCount": {"Value": 3}, "Duration": {"Duration": 1.5},
  "Projectile": {"View": "Stone", "Speed": 4000, "ShootDelay": 0.2}}})";

// The five seconds at multiplier 0 must not count. The 0.3 before and the 4 after make 4.3 seconds
// of fight time, in which all three stones land while the hero still holds his turn.
TEST_F(Abilities, ATimedUseHoldsTheTurnAndLosesNoShotToAPause) {
  Configure(Volley);
  Grant("Sling");
  const auto enemy = fight.Begin({});
  UntilRound(1);
  game.Wait(0.3);
  fight.Run().TimeConfig.SetTimeMultiplier(0);
  game.Wait(5);
  fight.Run().TimeConfig.SetTimeMultiplier(1);
  game.Wait(4);
  EXPECT_EQ(spells, (Hits{20, 20, 20}));
  EXPECT_EQ(fight.Hero()->Data().CurrentState.Value(), CharacterState::UseAbilities);
  game.Wait(1);
  EXPECT_EQ(HealthOf(enemy), 840);
}

// The stone is turned to the left and put back, so a rotation left over from its last user would
// show in the next shot. The reference is kept in order to look at that same stone once the volley
// has taken it from the pool.
TEST_F(Abilities, AShotFacesItsTargetWhoeverUsedTheProjectileLast) {
  Configure(Volley);
  PoolManager& pools = fight.Scene().PoolManager();
  BaseProjectile& stone = *pools.GetProjectile(ProjectileType::Stone);
  stone.AimAt(stone.GetNode().Position() - Vec2{100, 0});
  pools.ReturnProjectile(ProjectileType::Stone, stone);

  Grant("Sling");
  fight.Begin({});
  game.Until([&] { return !fight.Run().ProjectilesManager.CharacterProjectiles.empty(); }, "a shot");
  EXPECT_NEAR(stone.GetNode().LocalRotation(), 0, 0.1);
}

// Volleys keep their pace at any speed, so the later ones find their target dead and carried away.
TEST_F(Abilities, ALateVolleyDoesNotKillItsTargetAgain) {
  Configure(R"({"Id": "Storm", "Type": "Projectile", "Triggers": ["OnRoundStart"], "Components": {
    "RoundCondition": {"Value": 1}, "UseFakeProjectile": {"Id": "Bolt"}}},
    {"Id": "Bolt", "Type": "Projectile", "Components": {"FakeProjectile": {}, "DamagePercent": {"Value": 20},
    "ProjectileCount": {"Value": 2}, "Duration": {"Duration": 1}}})");
  Grant("Storm");
  int deaths = 0;
  Combat().CharacterDied.Subscribe(scope, [&] { ++deaths; });
  fight.Begin({});
  fight.Run().TimeConfig.SetTimeMultiplier(3);
  fight.Finish();
  fight.ReturnToBoard();
  EXPECT_EQ(std::pair(spells.size(), deaths), std::pair(size_t{2}, 1));
}

// Doom has no duration, so its finishing damage falls due when the enemy who cast it dies. Without
// a revival the hero stays down and the battle is lost; with one he stands again and the fight
// counts as won.
TEST_F(Abilities, AHeroFelledByTheCurseOfHisDyingEnemyWinsOnlyIfHeIsRevived) {
  for (const float revives : {0.f, 1.f}) {
    // Configuring inside the loop starts a new run, so the second pass does not begin with the
    // fallen hero of the first.
    Configure(R"({"Id": "Spite", "Type": "Attack", "Triggers": ["OnAttack"], "Components": {
      "AddBuffs": {"Buffs": [{"Id": "Doom", "Chance": 1, "TargetType": "Enemy"}]}}},
      {"Id": "Doom", "Type": "Buff", "Components": {"FinishDamage": {"Value": 500}}})");
    fight.SetHeroStats({{Revive, revives}});
    fight.Begin({.Stats = {{MaxHealth, 200}}, .Skills = {"Spite"}});
    EXPECT_EQ(fight.Finish(), revives > 0 ? BattleState::Waiting : BattleState::BattleOver);
    EXPECT_EQ(HealthOf(fight.Hero()) > 0, revives > 0);
  }
}

// The card adds 0.1 to the damage and takes 2 from the count, so a volley becomes one stone of 100
// * 0.3 = 30. Two hits by round 3 show that the second use is upgraded like the first.
TEST_F(Abilities, UpgradesReachEveryUseOfAShotAndLeaveTheConfigurationAlone) {
  Configure(Volley);
  Grant("Sling");
  const auto card =
      Make<CardModel>(FromJson<CardModel>(R"({"Type": "SkillUpgrade", "TagComponents": [{"SkillTags": ["Stone"],
    "Components": {"DamagePercent": {"Value": 0.1}, "ProjectileCount": {"Value": -2}}}]})"));
  fight.Run().CardsManager.AddCard(card);
  fight.Begin({});
  UntilRound(3);
  EXPECT_EQ(spells, (Hits{30, 30}));
  // The configured Stone still has its three shots, so the upgrade must work on something other
  // than this shared object.
  EXPECT_EQ(fight.Scene().SystemModel().AbilitiesModel->Abilities.at(1)->ShotCount(), 3);
}

// Dawdle holds the hero's turn for 99 seconds. After 20 of them there must be no report yet, and
// after 36 there must be one.
TEST_F(Abilities, TheWatchdogReportsAFightThatStandsStill) {
  Configure(
      R"({"Id": "Dawdle", "Type": "Simple", "Triggers": ["OnRoundStart"], "Components": {"Duration": {"Duration": 99}}})");
  Grant("Dawdle");
  fight.Begin({});
  game.Wait(20);
  EXPECT_TRUE(game.TakeErrors().empty());
  game.Wait(16);
  const auto errors = game.TakeErrors();
  // Has to stop the test here, since the first error is read right after.
  ASSERT_FALSE(errors.empty());
  // Only the end of the message is compared, so what precedes it is free to vary. The expected
  // text names the ability that is holding up the round and the state the character is stuck in.
  EXPECT_TRUE(errors[0].ends_with(
      "Frozen fight error. State:\n\tHero Skills: no skills\n\tEnemies:\n\t\tEnemy turnip_squire abilities: no skills"
      "\n\tRound Abilities Sequence:\n\t\tHero: Dawdle\n\tTurn Character State: UseAbilities"))
      << errors[0];

  fight.Run().TimeConfig.SetTimeMultiplier(2);
  game.Wait(20);
}

}  // namespace
}  // namespace bw::Game
