// Changes a combatant's stats by the rule of each stat, and adds and removes their temporary modifiers.
#pragma once

#include <utility>

#include "abilities/characters/stat_name.h"

namespace bw::Game {

class IBaseCharacterController;

class CharacterStatsController {
 public:
  // From here on SpellDamage shares the holder of Damage.
  explicit CharacterStatsController(IBaseCharacterController& character);

  // What `baseValue` becomes under the change. Damage and Protection change by a fraction of themselves, MaxHealth
  // too (and health follows), MaxShield is set to a fraction of MaxHealth (and refills); most others are added to.
  float CalcStat(StatName name, std::pair<StatName, float> change, float baseValue);
  // Returns by how much the stat changed. Throws when the record lacks it.
  float ApplyStat(StatName name, float value);
  // Adds the stat when the record lacks it.
  void SetStat(StatName name, float newValue);

  // Returns the id to remove it by.
  int AddStartModifier(StatModifier modifier);
  void RemoveStartModifier(int id);

 private:
  float Changed(StatName name, float change, float baseValue);
  float Clamped(StatName name, float value);
  void Announce(const StatModifier& modifier, bool added);

  IBaseCharacterController& _character;
};

}  // namespace bw::Game
