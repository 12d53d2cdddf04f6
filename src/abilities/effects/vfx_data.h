// The kinds of visual effect, and the request with which rules ask the effect system for one.
#pragma once

#include "abilities/characters/character_enums.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace bw {
class Node;
}

namespace bw::Game {

class IBaseCharacterController;

// The numbers are stable: data files refer to them. Each kind is shown by the template "FX_" + its name.
BW_ENUM(VFXType, None, LevelUp = 4, CommonCard, EpicCard, LegendaryCard, Heal, CurseDamage = 15, BoneDamage,
        StarsDamage, SlimeDamage, SlimeBlueDamage, GolemDamage, GolemFireDamage, EntDamage, Damage, MeleeAttack,
        RageDamage, RageAttackHeroMelee, RageAttackEnemyMelee, RageAttackEnemyRange, IceSpike = 33, FireBoost, Burning,
        FireWeapon, FrozenWeapon, PoisonWeapon, IceShield, Poison, Freezing, Curse, CurseHeal, FireExplosion,
        IceExplosion, PoisonExplosion, FireExplosionGreen, BurningGreen, WarriorBuff, Wound, BerserkRage, Defence,
        Finishing, SpeedLine, SpeedLineHit, RedSlash, Stun, WoundIdle, SharpWeapon, GiantSlayer, InstantKill,
        CursedWeapon, Hex, VampireBite, BloodCurse, NewCurseHeal, Silence, NewCurseDamage, BloodCurseDamage,
        RedExplosion, Revive, Shuriken, PurpleExplosion, BoyAttack1, BoyAttack2, BoyAttack3, FirstSkillFire,
        FirstSkillIce, FirstSkillCurse, FirstSkillPoison, FirstSkillWarrior);

struct VfxData {
  int Id = 0;
  VFXType Type = VFXType::None;
  // Whose effect it is. A request without a character is dropped.
  Ptr<IBaseCharacterController> BaseCharacter;
  // An anchor to attach the effect to. Without one it follows `Bone`.
  Ref<Node> Transform;
  CharacterBones Bone = CharacterBones::DamageParticle;
  // Filled in by the effect system.
  float HideDuration = 0;
  // A kept effect stays until it is asked to hide or its character dies.
  bool DontHide = false;
  bool NeedFlip = false;
  // Go to the anchor once instead of staying attached to it.
  bool UseOnlyPos = false;
};

}  // namespace bw::Game
