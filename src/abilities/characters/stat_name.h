// The numbers that describe a combatant, and the temporary modifiers laid over them.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/ptr.h"
#include "engine/events/observable.h"
#include "engine/json/record.h"

namespace bw::Game {

BW_ENUM(StatName, Damage = 1, MaxHealth, Protection, CritChance, CritDamage, SpellDamage, Evasion, CounterAttackDamage,
        ComboAttackDamage, CounterAttack, ComboAttack, AttackCount, MaxShield, CurrentShield, CurrentHealth,
        RageChargeAttack, CurrentRage, RageDamage, RageChargeStart, StunDamage, InstantKillActive, InstantKillReduction,
        Revive, ReviveMaxHp, ReviveMaxCount, ReviveCount, CounterResist, CurseDamageMultiplier, FireDamageMultiplier,
        IceDamageMultiplier, PoisonDamageMultiplier, WarriorDamageMultiplier, AddBuffMultiplier);

// A holder can be shared: in a fight, Damage and SpellDamage are one and the same.
using StatValue = SilentObservable<float>;
using StatTable = OrderedMap<StatName, Ptr<StatValue>>;

inline Ptr<StatValue> MakeStat(float value) { return Make<StatValue>(value); }

BW_ENUM(StatFormula, Multiply, Plus);

struct StatModifier {
  int Id = 0;
  Game::StatName StatName{};
  StatFormula Formula = StatFormula::Multiply;
  float Value = 0;

  float ApplyTo(float stat) const { return Formula == StatFormula::Multiply ? stat * (1 + Value) : stat + Value; }

  // Takes away at most all of the stat.
  BW_RECORD(Id, StatName, Formula, With<NotBelow<-1>>("Value", Value));
};

}  // namespace bw::Game
