// The working record of one use of an ability, handed from step to step of its pipeline.
#pragma once

#include <vector>

#include "abilities/effects/vfx_data.h"
#include "abilities/model/ability_enums.h"

namespace bw::Game {

class EnemyCharacterController;
struct ActiveBuff;
struct BaseAbility;
struct ProjectileComponent;

struct AbilityContext {
  // Null when there are no targets.
  Ptr<IBaseCharacterController> Target() const { return Targets.empty() ? nullptr : Targets.front(); }

  Ptr<IBaseCharacterController> Author;
  std::vector<Ptr<IBaseCharacterController>> Targets;
  Ptr<BaseAbility> Ability;
  // The running buff, when the ability is one.
  Ptr<Game::ActiveBuff> ActiveBuff;
  std::vector<Ptr<EnemyCharacterController>> Enemies;

  // Worked out by the steps. An amount of -1 means that the use deals no damage.
  float DamageAmount = 0;
  Game::ElementalType ElementalType = Game::ElementalType::None;
  VFXType HitVfx = VFXType::None;
  Ptr<Game::ProjectileComponent> ProjectileComponent;
  float DamageDelay = 0;
  // False when a buff ends by a death or with the fight, and not by its own rule.
  bool ConditionComplete = true;
};

}  // namespace bw::Game
