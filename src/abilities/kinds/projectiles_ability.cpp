/*
 * Decides when a combatant's shooting abilities are due and runs the shots. Check walks the
 * abilities configured for a trigger, finds the held one, tests its round or hit condition and
 * queues the shot it names with the runtime. Use then builds a context and sends it through one of
 * two step lists, for real or for fake projectiles.
 */
#include "abilities/kinds/projectiles_ability.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/kinds/damage_steps.h"
#include "abilities/kinds/projectile_steps.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/runtime/abilities_system.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

// Asking advances the ability's count of rounds.
bool IsDue(const BaseAbility& ability, const ICharacterData& holder, AbilityTrigger trigger) {
  if (trigger == AbilityTrigger::OnRoundStart || trigger == AbilityTrigger::OnRoundEnd) {
    const auto rounds = ability.GetComponent<RoundConditionComponent>();
    return rounds && rounds->IsMatch();
  }
  const auto hits = ability.GetComponent<HitsConditionComponent>();
  // Hits count for OnHitsChanged alone; a trigger that is neither this nor a round trigger is
  // never due.
  return trigger == AbilityTrigger::OnHitsChanged && hits && hits->IsMatch(holder.HitsCount.Value());
}

}  // namespace

// The steps run on a shared context, so the lists are ordered: the multiple comes before
// CalcDamageHandler, and the shooting step comes last because it needs what the others set. The
// fake list has no buff or heal step, since its volleys run those themselves.
ProjectilesAbility::ProjectilesAbility(const AbilityServices& services)
    : BaseAbilitySystem(AbilityType::Projectile, services),
      _useComponentHandler(services, {ElementalHandler, DamagePercentHandler, CalcDamageHandler, ProjectileHandler,
                                      AddProjectileBuffHandler, ProjectileCastVfxHandler, ProjectileShootHandler}),
      _fakeProjectilesHandler(services, {ElementalHandler, DamagePercentHandler, DamageDelayHandler, HitVfxHandler,
                                         CalcDamageHandler, FakeProjectileShootHandler}) {}

void ProjectilesAbility::Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam&) {
  if (!character->StatusController().CanUseSkills()) return;
  AbilitiesSystem& runtime = _services.Runtime;
  for (const Ptr<BaseAbility>& configured : AbilitiesByTrigger(trigger)) {
    const auto held = HeldBy(*character, configured->Id);
    // IsDue has to stay last. It advances the round count, so an ability that is not held or was
    // already used must be ruled out before it is asked.
    if (!held || runtime.HasUsedSkill(held->Id, character) || !IsDue(*held, character->Data(), trigger)) continue;
    const auto shot = GetProjectile(*character, *held);
    // A shot that is already queued for this character is not queued again.
    if (shot && !runtime.NeedUseContainsAbility(*shot, character))
      runtime.NeedUseAddAbility(held, *this, character, trigger, shot);
  }
}

Ptr<BaseAbility> ProjectilesAbility::GetProjectile(const IBaseCharacterController& character,
                                                   const BaseAbility& baseAbility) const {
  const auto shotOf = [&](const Ptr<IUseComponent>& use) { return use ? UpgradedCopy(use->Id, character) : nullptr; };
  const auto real = shotOf(baseAbility.GetComponent<UseProjectileComponent>());
  // A real projectile takes precedence; the fake one is looked up only when the first gives null.
  return real ? real : shotOf(baseAbility.GetComponent<UseFakeProjectileComponent>());
}

void ProjectilesAbility::Use(const Combatant& character, const Ptr<BaseAbility>& ability, AbilityTrigger) {
  // Targets are fetched at the time of use, not when Check queued the shot.
  const AbilityContext context{
      .Author = character, .Targets = _services.Level.GetTargets(*character), .Ability = ability};
  // With no one to shoot at, the whole use is dropped, cast effect included.
  if (!context.Target()) return;
  (ability->ContainsComponent<FakeProjectileComponent>() ? _fakeProjectilesHandler : _useComponentHandler)
      .Handle(context);
}

}  // namespace bw::Game
