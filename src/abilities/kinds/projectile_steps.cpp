/*
 * Fires an ability's shots over time, either as pooled projectiles that carry a DamageData payload
 * or as volleys that apply their results at once. ProjectileHandler puts the component on the
 * context first, because the buff, cast and shoot steps for real projectiles all read it. The
 * shooting itself runs in coroutines that wait between shots.
 */
#include "abilities/kinds/projectile_steps.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/presentation_data.h"
#include "abilities/effects/projectile.h"
#include "abilities/kinds/damage_steps.h"
#include "abilities/kinds/effect_steps.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/runtime/abilities_system.h"
#include "battle/systems/battle_time.h"
#include "engine/async/wait.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

// Called once per shot, so the target positions are those at the moment of firing, not at the
// start of the series.
Ptr<DamageData> MakePayload(const AbilityContext& context) {
  const ProjectileComponent& shot = *context.ProjectileComponent;
  const auto payload = Make<DamageData>();
  payload->Type = shot.View;
  payload->Author = context.Author;
  payload->Targets = context.Targets;
  // It flies level, at the height at which it starts.
  const float height = context.Author->View()->ShootTransform->Position().y;
  // Positions are added in the order of Targets, so an index means the same combatant in both
  // lists.
  for (const auto& target : context.Targets)
    payload->TargetsPos.push_back({target->View()->TargetObject->Position().x, height});
  // The amount has been through the damage steps by now, and travels as the payload's Damage stat.
  payload->AttackStats = {{StatName::Damage, context.DamageAmount}};
  payload->ElementalType = context.ElementalType;
  payload->IsMagic = true;
  payload->Speed = shot.Speed;
  payload->AfterHitVFX = shot.HitVFX;
  payload->Buffs = shot.Buffs;
  return payload;
}

void CreateProjectile(const AbilityContext& context, const AbilityServices& services) {
  const ProjectileType view = context.ProjectileComponent->View;
  BaseProjectile* const shot = services.Pools.GetProjectile(view);
  // If the pool gives no projectile, this shot is dropped and the series in Shoot goes on with the
  // next.
  if (!shot) return;
  BaseProjectile& projectile = *shot;
  projectile.Launch(MakePayload(context));

  if (projectile.SoundData) {
    PlayBattleSound(services.Sounds, projectile.SoundData->GetRandomAttackSound());
  } else {
    services.Logger.Log("No sound for projectile {0}", view);
  }
  services.Level.ProjectilesManager.CharacterProjectiles.push_back(projectile);
}

// Context and services are taken by value because the coroutine outlives the handler's call;
// references to the handler's arguments could dangle after the first wait.
Task<> Shoot(Scope& scope, AbilityContext context, AbilityServices services) {
  for (int left = context.Ability->ShotCount(); left > 0; --left) {
    CharacterAnimationHandler(context, services);
    // The animation starts first and the projectile leaves after ShootDelay. ProjectilesDelay then
    // follows each shot, the last one included.
    co_await BattleDelay(scope, services.Level, context.ProjectileComponent->ShootDelay);
    CreateProjectile(context, services);
    co_await BattleDelay(scope, services.Level, CoreConstants::ProjectilesDelay);
  }
}

Task<> ShootVolleys(Scope&, AbilityContext context, AbilityServices services) {
  for (int left = context.Ability->ShotCount(); left > 0; --left) {
    CharacterAnimationHandler(context, services);
    if (auto effect = CastEffectOf(context)) {
      // The effect is mirrored for a shooter that is not the hero.
      effect->NeedFlip = !context.Author->IsHero();
      services.Level.VFXManager.AddVFX(*effect);
    }
    // Buffs, heal and damage are repeated per volley: three shots at an amount of 60 ask for 60
    // three times and roll the heal chance three times.
    AddBuffHandler(context, services);
    HealHandler(context, services);
    CreateDamageHandler(context, services);
    co_await Delay(context.Ability->ShotDuration());
  }
}

}  // namespace

// Leaves null when the component is absent, which the following projectile steps test for.
void ProjectileHandler(AbilityContext& context, const AbilityServices&) {
  context.ProjectileComponent = context.Ability->GetComponent<ProjectileComponent>();
}

void AddProjectileBuffHandler(AbilityContext& context, const AbilityServices&) {
  const auto buffs = context.Ability->GetComponent<AddBuffsComponent>();
  // The requests are stored in the component itself, from where MakePayload gives them to each
  // shot.
  if (buffs && context.ProjectileComponent)
    context.ProjectileComponent->Buffs = MakeBuffRequests(buffs->Buffs, context);
}

void ProjectileCastVfxHandler(AbilityContext& context, const AbilityServices& services) {
  if (!context.ProjectileComponent) return;
  services.Level.VFXManager.AddVFX({.Type = context.ProjectileComponent->CastVfx, .BaseCharacter = context.Author});
}

void ProjectileShootHandler(AbilityContext& context, const AbilityServices& services) {
  if (context.ProjectileComponent) Shoot(services.Runtime, context, services);
}

void FakeProjectileShootHandler(AbilityContext& context, const AbilityServices& services) {
  // Without damage no volley starts, so its buffs, heals and animation are left out too.
  if (context.DamageAmount != CoreConstants::AbilityNoValue) ShootVolleys(services.Runtime, context, services);
}

}  // namespace bw::Game
