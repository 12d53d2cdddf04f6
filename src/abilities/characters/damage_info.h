// One hit on its way from the damage rules through the target to the floating number.
#pragma once

#include "abilities/model/ability_enums.h"
#include "engine/core/ptr.h"

namespace bw::Game {

class IBaseCharacterController;

struct DamageInfo {
  Ptr<IBaseCharacterController> Character;
  // Before the target's protection. Taking the hit replaces it by what was dealt, the shield's share included.
  float Damage = 0;
  // Multiplies a weapon hit on a target that cannot move.
  float StunDamage = 1;
  bool IsCrit = false;
  bool IsMiss = false;
  bool IsHeal = false;
  bool IsMagic = false;
  bool InstantKill = false;
  float CritPower = 0;
  ElementalType ElementType = ElementalType::None;
  bool IsRage = false;
};

struct HitResult {
  bool Died = false;
  // What got through the shield.
  float Damage = 0;
};

}  // namespace bw::Game
