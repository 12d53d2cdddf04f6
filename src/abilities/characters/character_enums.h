// The phases a combatant goes through, and the keys of its figure's animations, anchors and timings.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(AttackType, Melee = 1, Range);

// Where a combatant stands in its turn.
BW_ENUM(CharacterState, None, Wait, Move, Attack, WaitTurn, TurnEnd, WaitNextWave, StartBattle, TurnStart, UseAbilities,
        RageStart, Rage, RageEnd, CustomAttack);

// Where a combatant stands in one attack.
BW_ENUM(AttackState, None, MoveForward, Attack, MoveBackward, Wait, Rage, Custom);

BW_ENUM(CharacterStatus, Stun = 1, Silence, Freeze);

BW_ENUM(AnimationKey, None, Idle, Walk, Attack, TakeDamage, Die, Action, Jump, BigJump, Ultimate, SpeedLineAttack,
        Revive, Cast, GiantSlayer, FirstSkill, Victory, Dodge, Block);

BW_ENUM(CharacterTransform, None, Legs, Body, FirstSkill);

BW_ENUM(CharacterBones, None, Attack = 2, DamageParticle, Weapon, Buff);

BW_ENUM(CharacterTimings, None, AttackVFX, AttackMeleeDelay, UltimateVFX, UltimateAttackDelay, OldAttack);

}  // namespace bw::Game
