// The vocabulary of ability data. The numbers are stable: configuration files may use them in place of the names.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(AbilityType, None, Buff, Attack, Projectile, Simple);

// The battle event on which an ability is checked.
BW_ENUM(AbilityTrigger, None, OnRoundStart, OnRoundEnd, OnAttack, OnAttackEnd, OnCharacterDeath, OnHitsChanged,
        OnCounter, OnBattleStart, OnEnemyDamageTaken, OnEnemyDamageTakenByHand, OnDamageTaken, OnCrit, OnDodge, OnCombo,
        OnCharacterHealthChanged, OnEnemyStunExit, OnEnemyStunEnter, OnCharacterRageDamageTaken, OnEnemyDeath,
        OnCharacterTurnEnd, OnEnemyTurnEnd);

BW_ENUM(ElementalType, None, Fire, Water, Ice, Electric, Poison, Curse, Warrior);

// Who receives an effect or a buff: the ability's author or its first target.
BW_ENUM(TargetType, Self, Enemy);

BW_ENUM(StatConditionType, Less, More);

BW_ENUM(AbilityComponentType, None, DamagePercent, RoundsDuration, ElementalType, AddBuffs, StartChangeStat, Duration,
        StartDamage, OverlayDamagePercentMultiply, Buff, AddStatus, FinishDamage, StartAddPermStat, StatChangeEvent,
        HitVfx, CastVfx, IdleVfx, ExitVfx, Projectile, RoundCondition, HitsCondition, ProjectileCount, UseProjectile,
        RoundsIncrease, FinishHeal, OverlayStatMultiply, ForeverVfx, DamageDelay, UseFakeProjectile, FakeProjectile,
        DamageChance, EnemyFreeze, DisableAddBuffs, DamageByMaxHp, UseCount, StatCondition, StatChance, EnemiesFilter,
        StartDamageByHpModifier, CustomAttack, CustomAttackKey, ChangeCharacterHitVfx, Heal, FinishEarlyByTriggers,
        ElementalTypeCondition, BuffCondition, CharacterAnimation, TriggerDelay, PreloadVfx);

}  // namespace bw::Game
