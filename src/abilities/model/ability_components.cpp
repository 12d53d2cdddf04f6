/*
 * Merges upgrade values into ability components and decides whether conditions hold.
 * UpgradableComponent calls the Merge methods with +1 to apply a modifier and -1 to revert it, so
 * both directions share one path. Some conditions are plain comparisons, while the round and
 * trigger counters advance with each check.
 */
#include "abilities/model/ability_components.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/characters/character_data.h"

namespace bw::Game {
namespace {

template <class T>
bool Lists(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

// Merges one list into another entry by entry. An entry adds its `amount` to the first one with its `key`, if
// `absorbs` says so; otherwise the entry itself joins the list, and leaves it again when the merge is undone.
template <class Entry, class Key, class Absorbs>
void MergeLists(std::vector<Ptr<Entry>>& list, std::vector<Ptr<Entry>> source, int sign, Key Entry::* key,
                float Entry::* amount, Absorbs absorbs) {
  for (const Ptr<Entry>& entry : source) {
    const auto match = std::ranges::find_if(list, [&](const Ptr<Entry>& own) { return (*own).*key == (*entry).*key; });
    if (match != list.end() && absorbs(**match, *entry)) {
      (**match).*amount += sign * (*entry).*amount;
    } else if (sign > 0) {
      list.push_back(entry);
    } else if (const auto same = std::ranges::find(list, entry); same != list.end()) {
      // Found by pointer, not by content: undoing must pass the same entry object that was merged,
      // as an equal copy would not be found.
      list.erase(same);
    }
  }
}

}  // namespace

std::vector<std::string> AbilitiesNamedBy(const BaseAbilityComponent& component) {
  std::vector<std::string> ids;
  const auto addBuffs = [&ids](const auto* adder) {
    if (!adder) return;
    for (const auto& buff : adder->Buffs) ids.push_back(buff->Id);
  };
  addBuffs(dynamic_cast<const AddBuffsComponent*>(&component));
  addBuffs(dynamic_cast<const DisableAddBuffComponent*>(&component));
  // IUseComponent is a separate base beside BaseAbilityComponent, so it takes a dynamic_cast
  // across the hierarchy to reach it.
  if (const auto* use = dynamic_cast<const IUseComponent*>(&component)) ids.push_back(use->Id);
  return ids;
}

void DamageChanceComponent::Merge(const DamageChanceComponent& source, int sign) {
  Chance += sign * source.Chance;
  Value += sign * source.Value;
}

void CustomAttackComponent::Merge(const CustomAttackComponent& source, int sign) {
  CustomAttackData.DamageMultiply += sign * source.CustomAttackData.DamageMultiply;
}

// The amount goes to the bonus and leaves Value as configured, but Chance is changed in place.
void HealComponent::Merge(const HealComponent& source, int sign) {
  _bonus += sign * source.Value;
  Chance += sign * source.Chance;
}

void AddBuffsComponent::Merge(const AddBuffsComponent& source, int sign) {
  MergeLists(Buffs, source.Buffs, sign, &AddBuffModel::Id, &AddBuffModel::Chance,
             [](const AddBuffModel& own, const AddBuffModel&) { return !own.AddNew; });
}

// Entries for one buff add up only if their chances differ: 0.25 merged into 0.5 gives 0.75, while
// 0.25 beside 0.25 becomes a second entry.
void DisableAddBuffComponent::Merge(const DisableAddBuffComponent& source, int sign) {
  MergeLists(Buffs, source.Buffs, sign, &AddBuffModel::Id, &AddBuffModel::Chance,
             [](const AddBuffModel& own, const AddBuffModel& added) { return own.Chance != added.Chance; });
}

void StartChangeStatComponent::Merge(const StartChangeStatComponent& source, int sign) {
  MergeLists(StatModifiers, source.StatModifiers, sign, &StatModifier::StatName, &StatModifier::Value,
             [](const StatModifier&, const StatModifier&) { return true; });
}

// An upgrade for another stat or the opposite comparison has no effect.
void StatConditionComponent::Merge(const StatConditionComponent& source, int sign) {
  if (source.Type == Type && source.StatName == StatName) Value += sign * source.Value;
}

bool StatConditionComponent::IsMatch(const ICharacterData& character) const {
  if (!character.BaseStatsData.contains(StatName)) return false;
  const float stat = character.Stat(StatName).Value();
  // With Value 0.3 and a maximum health of 200, the threshold is 60. At exactly 60 neither Less
  // nor More holds.
  const float threshold =
      StatName == StatName::CurrentHealth ? Value * character.Stat(StatName::MaxHealth).Value() : Value;
  switch (Type) {
    case StatConditionType::Less: return stat < threshold;
    case StatConditionType::More: return stat > threshold;
  }
  throw std::out_of_range("Unknown StatConditionType " + EnumName(Type));
}

// Each call counts, so check once per event. With Value 3 the third call holds and the count
// restarts.
bool RoundConditionComponent::IsMatch() {
  const bool due = ++Count == Value;
  if (due) Reset();
  return due;
}

bool ElementalTypeConditionComponent::IsMatch(ElementalType element) const { return Lists(ElementalTypes, element); }

bool BuffConditionComponent::IsMatch(const std::string& buffId) const { return Lists(Buffs, buffId); }

bool BuffConditionComponent::IsMatch(const std::vector<std::string>& buffIds) const {
  return std::ranges::any_of(buffIds, [this](const std::string& id) { return IsMatch(id); });
}

// Compares before counting, unlike RoundConditionComponent: with Delay 2 the third call returns
// true, and with Delay 0 every call does.
bool TriggerDelayComponent::IsNotComplete() {
  const bool due = _count++ == Delay;
  if (due) Reset();
  return due;
}

}  // namespace bw::Game
