// The components that decide whether an ability answers its trigger.
#pragma once

#include "abilities/characters/stat_name.h"
#include "abilities/model/ability_component.h"
#include "run/cells/cell_types.h"

namespace bw::Game {

struct ICharacterData;

// Holds on every `Value`-th check.
struct RoundConditionComponent : ComponentOf<AbilityComponentType::RoundCondition> {
  bool IsMatch();
  void Reset() { Count = 0; }
  std::string GetLocaleValue() const override { return ToText(Value); }

  int Value = 0;
  int Count = 0;

  BW_RECORD(Value, Count);
};

// Holds from that many hits on.
struct HitsConditionComponent : ComponentOf<AbilityComponentType::HitsCondition> {
  bool IsMatch(int hits) const { return hits >= Value; }
  std::string GetLocaleValue() const override { return ToText(Value); }

  int Value = 0;

  BW_RECORD(Value);
};

// Compares a stat's base value with `Value`, which for CurrentHealth is a fraction of the maximum.
struct StatConditionComponent : UpgradableComponent<StatConditionComponent, AbilityComponentType::StatCondition> {
  bool IsMatch(const ICharacterData& character) const;
  void Merge(const StatConditionComponent& source, int sign);

  float Value = 0;
  StatConditionType Type{};
  Game::StatName StatName{};

  BW_RECORD(Value, Type, StatName);
};

// Holds for the listed elements.
struct ElementalTypeConditionComponent : ComponentOf<AbilityComponentType::ElementalTypeCondition> {
  bool IsMatch(ElementalType element) const;

  std::vector<ElementalType> ElementalTypes;

  BW_RECORD(ElementalTypes);
};

// Holds for the listed buffs.
struct BuffConditionComponent : ComponentOf<AbilityComponentType::BuffCondition> {
  bool IsMatch(const std::string& buffId) const;
  bool IsMatch(const std::vector<std::string>& buffIds) const;

  std::vector<std::string> Buffs;

  BW_RECORD(Buffs);
};

// The kinds of enemy against which the ability is used.
struct EnemiesFilterComponent : ComponentOf<AbilityComponentType::EnemiesFilter> {
  std::vector<BattleEnemyType> EnemiesTypes;

  BW_RECORD(EnemiesTypes);
};

// How often the ability may start in one fight.
struct UseCountComponent : ComponentOf<AbilityComponentType::UseCount> {
  int Count = 0;

  BW_RECORD(Count);
};

// Counts triggers.
struct TriggerDelayComponent : ComponentOf<AbilityComponentType::TriggerDelay> {
  // True on the call after `Delay` others, when the count starts over.
  bool IsNotComplete();
  void Reset() { _count = 0; }

  int Delay = 0;

  BW_RECORD(Delay);

 private:
  int _count = 0;
};

}  // namespace bw::Game
