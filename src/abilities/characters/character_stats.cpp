/*
 * Works out a stat's new value in two steps, first the change by the stat's own rule and then its
 * bounds; ApplyStat stores the result in the character's base table. The calculation itself writes
 * to neighbours: MaxHealth moves CurrentHealth, and MaxShield sets CurrentShield. Temporary
 * modifiers live in a list of their own, and adding or removing one rescales health or reassigns
 * the stat without changing that stat's base value.
 */
#include "abilities/characters/character_stats.h"

#include "abilities/characters/character_controller.h"
#include "shell/util/numbers.h"

namespace bw::Game {
namespace {

using Core::MathfExtensions::RoundMinOne;
using enum StatName;

// The maximum health that a modifier makes of the base value, for keeping health at the same share of it.
float ModifiedMaxHealth(float base, const StatModifier& modifier) {
  const float gain = modifier.Formula == StatFormula::Multiply ? RoundMinOne(base * modifier.Value) : modifier.Value;
  // Announce divides by this on removal, so it must not reach 0: Plus -150 on a base of 100 gives
  // 1, not -50.
  return std::max(base + gain, 1.f);
}

}  // namespace

CharacterStatsController::CharacterStatsController(IBaseCharacterController& character) : _character(character) {
  StatTable& stats = character.Data().BaseStatsData;
  if (stats.empty()) return;
  const Ptr<StatValue> damage = stats.at(Damage);
  stats[SpellDamage] = damage;
}

float CharacterStatsController::CalcStat(StatName name, std::pair<StatName, float> change, float baseValue) {
  // Even when the change names another stat, asking for MaxShield overwrites CurrentShield through
  // the bounds.
  return Clamped(name, change.first == name ? Changed(name, change.second, baseValue) : baseValue);
}

float CharacterStatsController::Changed(StatName name, float change, float baseValue) {
  switch (name) {
    case Damage:
    case Protection:
    case SpellDamage: return baseValue + RoundMinOne(change * baseValue);
    case MaxShield: return std::max(RoundMinOne(_character.GetStatValue(MaxHealth) * change), 0.f);
    case MaxHealth: {
      const float maxHealth = std::max((change + 1) * baseValue, 1.f);
      StatValue& health = _character.Data().Stat(CurrentHealth);
      // A rise scales health by the same factor, while a drop only caps it: at 50 of 100, a change
      // of 0.2 gives 60 of 120, and -0.6 gives 40 of 40.
      health.Set(std::min((std::max(change, 0.f) + 1) * health.Value(), maxHealth));
      return maxHealth;
    }
    case CurrentShield:
    case CurrentHealth:
    case RageChargeStart:
    case InstantKillActive:
    case InstantKillReduction:
    case CounterResist: return baseValue;
    default: return baseValue + change;
  }
}

float CharacterStatsController::Clamped(StatName name, float value) {
  switch (name) {
    case Damage: return std::max(value, 1.f);
    case Protection: return std::max(value, 0.f);
    case CurrentRage: return std::min(value, 1.f);
    case MaxShield: {
      const float shield = value < 1 ? 0 : value;
      SetStat(CurrentShield, shield);
      return shield;
    }
    default: return value;
  }
}

float CharacterStatsController::ApplyStat(StatName name, float value) {
  StatValue& stat = _character.Data().Stat(name);
  const float before = stat.Value();
  const float after = CalcStat(name, {name, value}, before);
  stat.Set(after);
  // Measured after the bounds: CurrentRage at 0.75 given 0.5 stops at 1 and returns 0.25.
  return after - before;
}

void CharacterStatsController::SetStat(StatName name, float newValue) {
  ICharacterData& data = _character.Data();
  if (data.BaseStatsData.contains(name)) {
    data.Stat(name).Set(newValue);
  } else {
    data.BaseStatsData.Add(name, MakeStat(newValue));
  }
}

int CharacterStatsController::AddStartModifier(StatModifier modifier) {
  ICharacterData& data = _character.Data();
  // Appending keeps the ids rising, so one above the last is free. An id is good only until its
  // removal: when 2 leaves the end of 0, 1, 2, the next modifier gets 2 again.
  const int id = data.StatsModifiers.empty() ? 0 : data.StatsModifiers.back().Id + 1;
  modifier.Id = id;
  data.StatsModifiers.push_back(modifier);
  Announce(modifier, true);
  return id;
}

void CharacterStatsController::RemoveStartModifier(int id) {
  auto& modifiers = _character.Data().StatsModifiers;
  const auto found = std::ranges::find(modifiers, id, &StatModifier::Id);
  if (found == modifiers.end()) return;
  // Copied because the erase invalidates `found`, and the announcement comes after it.
  const StatModifier modifier = *found;
  modifiers.erase(found);
  Announce(modifier, false);
}

// Those who watch the stat hear of the modifier through an assignment.
void CharacterStatsController::Announce(const StatModifier& modifier, bool added) {
  ICharacterData& data = _character.Data();
  if (modifier.StatName == MaxHealth) {
    const float base = data.Stat(MaxHealth).Value();
    const float modified = ModifiedMaxHealth(base, modifier);
    StatValue& health = data.Stat(CurrentHealth);
    // Health keeps its share of the maximum: with a base of 100 and Plus 50, 40 becomes 60 on
    // adding and 40 again on removal.
    health.Set(added ? health.Value() / base * modified : health.Value() / modified * base);
  } else if (data.BaseStatsData.contains(modifier.StatName)) {
    StatValue& stat = data.Stat(modifier.StatName);
    stat.Set(stat.Value());
  }
  data.ModifierChanged(modifier.StatName);
}

}  // namespace bw::Game
