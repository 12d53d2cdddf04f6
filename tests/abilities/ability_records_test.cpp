/*
 * Feeds JSON text to abilities and character records, changes them with card upgrades, and
 * compares what they then answer or write back. Two helpers supply the input: one wraps a set of
 * components into an ability, the other turns a component's JSON into an upgrade. The numbers
 * differ enough that a lost, doubled or shared change shows up in the result.
 */
#include <gtest/gtest.h>

#include "abilities/characters/character_data.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "engine/json/deep_copy.h"
#include "engine/json/serialize.h"

namespace bw::Game {
namespace {

BaseAbility WithComponents(const std::string& json) { return FromJson<BaseAbility>(R"({"Components": )" + json + "}"); }

template <class T>
BaseModifier Modifier(const std::string& json) {
  return {"card", Make<T>(FromJson<T>(json))};
}

TEST(AbilityRecords, ComponentsAreFoundByNameOrNumberAndStrangersAreSkipped) {
  // Six keys go in and two components come out: a name and a number are both accepted, while an
  // unknown name, None, a name in the wrong case and a null value are dropped without an error.
  const auto ability = WithComponents(R"({"DamagePercent": {"Value": 50, "Type": 7}, "3": {"Type": "Ice"},
                                          "Nonsense": {}, "None": {}, "heal": {}, "Buff": null})");
  EXPECT_EQ(ability.Components.size(), 2u);
  EXPECT_EQ(ability.GetComponent<DamagePercentComponent>()->Damage(), 50);
  EXPECT_EQ(ability.GetElementType(), ElementalType::Ice);
  EXPECT_FALSE(ability.ContainsComponent<HealComponent>());
  EXPECT_EQ(BaseAbility().GetElementType(), ElementalType::None);

  // Leniency ends here: a name and a number for the same kind collide and throw, and so does a
  // value of the wrong JSON type.
  EXPECT_THROW(WithComponents(R"({"DamagePercent": {}, "1": {}})"), JsonError);
  EXPECT_THROW(WithComponents(R"({"DamagePercent": {"Value": []}})"), JsonError);
}

TEST(AbilityRecords, EveryKindHasItsClassAndSurvivesBeingWritten) {
  for (const auto kind : EnumValues<AbilityComponentType>()) {
    // A None key is dropped on reading, so Find would fail for it.
    if (kind == AbilityComponentType::None) continue;
    const auto ability = FromJson<BaseAbility>(ToJson(WithComponents("{\"" + EnumName(kind) + "\": {}}")));
    EXPECT_TRUE(ability.Components.Find(kind)) << EnumName(kind);
  }
}

TEST(AbilityRecords, ACopyKeepsItsUpgradesAndSharesNothing) {
  const auto original = WithComponents(R"({"DamagePercent": {"Value": 40}, "AddBuffs": {"Buffs": [{"Id": "burn"}]}})");
  const auto upgrade = Modifier<DamagePercentComponent>(R"({"Value": 10})");
  original.GetComponent<DamagePercentComponent>()->ApplyModifier(upgrade);

  const auto copy = DeepCopy(original);
  copy.GetComponent<DamagePercentComponent>()->ApplyModifier(upgrade);
  // An upgrade made from another component kind is ignored, so the damage stays at 40 + 10 + 10 =
  // 60.
  copy.GetComponent<DamagePercentComponent>()->ApplyModifier(Modifier<StartDamageComponent>(R"({"Value": 99})"));
  // Buffs are held through pointers, so a shallow copy would change the original's chance here
  // too.
  copy.GetComponent<AddBuffsComponent>()->Buffs.at(0)->Chance = 1;

  EXPECT_EQ(copy.GetComponent<DamagePercentComponent>()->Damage(), 60);
  EXPECT_EQ(copy.GetComponent<DamagePercentComponent>()->Value, 40);
  EXPECT_EQ(original.GetComponent<DamagePercentComponent>()->Damage(), 50);
  EXPECT_EQ(original.GetComponent<AddBuffsComponent>()->Buffs.at(0)->Chance, 0);
}

TEST(AbilityRecords, ListsMergeByKey) {
  const auto chances = [](const auto& component) {
    std::vector<float> all;
    for (const auto& buff : component.Buffs) all.push_back(buff->Chance);
    return all;
  };
  const std::string own = R"({"Buffs": [{"Id": "a", "Chance": 0.5}, {"Id": "b", "Chance": 0.125, "AddNew": true}]})";
  const std::string added =
      R"({"Buffs": [{"Id": "a", "Chance": 0.5}, {"Id": "b", "Chance": 0.25}, {"Id": "c", "Chance": 1}]})";

  auto adds = FromJson<AddBuffsComponent>(own);
  const auto upgrade = Modifier<AddBuffsComponent>(added);
  adds.ApplyModifier(upgrade);
  // The plain entry a merges, 0.5 + 0.5 = 1. The own b is marked AddNew, so it keeps 0.125 and the
  // upgrade's b is appended, as is c.
  EXPECT_EQ(chances(adds), (std::vector{1.f, 0.125f, 0.25f, 1.f}));
  adds.RevertModifier(upgrade);
  EXPECT_EQ(chances(adds), (std::vector{0.5f, 0.125f, 0.f}));

  auto disables = FromJson<DisableAddBuffComponent>(own);
  disables.ApplyModifier(Modifier<DisableAddBuffComponent>(added));
  // Here AddNew works the other way round: b merges to 0.125 + 0.25 = 0.375, and a is appended
  // with its 0.5.
  EXPECT_EQ(chances(disables), (std::vector{0.5f, 0.375f, 0.5f, 1.f}));
}

TEST(AbilityRecords, ConditionsCountAndCompare) {
  auto everySecond = FromJson<RoundConditionComponent>(R"({"Value": 2})");
  auto afterTwo = FromJson<TriggerDelayComponent>(R"({"Delay": 2})");
  // Asking is what advances the count, so each condition is asked once per turn of the loop: the
  // first holds on checks 2, 4 and 6, the second on 3 and 6.
  for (int check = 1; check <= 7; ++check) {
    EXPECT_EQ(everySecond.IsMatch(), check % 2 == 0);
    EXPECT_EQ(afterTwo.IsNotComplete(), check % 3 == 0);
  }

  auto wounded = FromJson<StatConditionComponent>(R"({"Value": 0.5, "Type": "Less", "StatName": "CurrentHealth"})");
  CharacterData data;
  EXPECT_FALSE(wounded.IsMatch(data));
  data.BaseStatsData = {{StatName::MaxHealth, MakeStat(100)}, {StatName::CurrentHealth, MakeStat(50)}};
  EXPECT_FALSE(wounded.IsMatch(data));
  // An upgrade with another comparison is ignored; had it counted, the limit would be 0.6 and the
  // next check would hold.
  wounded.ApplyModifier(Modifier<StatConditionComponent>(R"({"Value": 0.1, "Type": "More", "StatName": 15})"));
  EXPECT_FALSE(wounded.IsMatch(data));
  wounded.ApplyModifier(Modifier<StatConditionComponent>(R"({"Value": 0.1, "Type": "Less", "StatName": 15})"));
  EXPECT_TRUE(wounded.IsMatch(data));
}

TEST(CharacterRecord, SavesOnlyWhatOutlivesARun) {
  auto hero = FromJson<CharacterData>(R"({"BaseStatsData": {"Damage": {"Value": 50}}})");
  hero.IsCombo = true;
  hero.StatsModifiers.push_back({});
  // The text is compared whole, so a new saved field, a changed default or another field order
  // fails here.
  EXPECT_EQ(
      ToJson(hero),
      R"({"BaseStatsData":{"Damage":{"Value":50.0}},"StartAbilities":[],"ProjectileType":1,"RageProjectileType":28,)"
      R"("AttackType":1,"CurrentState":{"Value":0},"NextState":0,"AttackState":{"Value":0},"MeleeAttackVfx":24,)"
      R"("AfterHitVfx":0,"Inventory":null,"Died":false})");
}

}  // namespace
}  // namespace bw::Game
