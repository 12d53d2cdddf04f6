/*
 * Answers triggers by running attack abilities through a pipeline on the spot. Check and PreAttack
 * share HandleTrigger, which walks the abilities configured for the trigger and passes on the
 * character's own instance of each, while AbilityAdded goes straight to its pipeline.
 */
#include "abilities/kinds/attack_ability_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/kinds/damage_steps.h"
#include "abilities/kinds/effect_steps.h"
#include "abilities/model/ability.h"
#include "run/level/combat_records.h"

namespace bw::Game {
namespace {

// A list or a hit supplies the targets; an empty parameter, as PreAttack passes, gives none.
std::vector<Combatant> TargetsOf(const TriggerParam& param) {
  if (const auto* targets = std::get_if<std::vector<Combatant>>(&param)) return *targets;
  if (const auto* hit = std::get_if<Ptr<DamageData>>(&param)) return (*hit)->Targets;
  return {};
}

}  // namespace

// The order in these lists is the order of execution. The steps of one run share a context, so
// what an earlier one writes is there for the later ones.
AttackAbilitySystem::AttackAbilitySystem(const AbilityServices& services)
    : BaseAbilitySystem(AbilityType::Attack, services),
      _abilityAddComponentHandler(services, {ForeverVfxHandler}),
      _checkComponentHandler(services, {ElementalHandler, DamagePercentHandler, DamageChanceHandler, HitVfxHandler,
                                        CalcDamageHandler, CreateDamageHandler, AddBuffHandler}),
      _preAttackComponentHandler(services, {CastVfxHandler}) {}

void AttackAbilitySystem::Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) {
  HandleTrigger(_checkComponentHandler, character, trigger, param);
}

void AttackAbilitySystem::AbilityAdded(const Combatant& character, const Ptr<BaseAbility>& ability) {
  _abilityAddComponentHandler.Handle({.Author = character, .Ability = ability});
}

void AttackAbilitySystem::PreAttack(const Combatant& character) {
  HandleTrigger(_preAttackComponentHandler, character, AbilityTrigger::OnAttack, {});
  // Abilities that answer when an enemy takes the hit start their cast effect here too, along with
  // the attack itself.
  HandleTrigger(_preAttackComponentHandler, character, AbilityTrigger::OnEnemyDamageTakenByHand, {});
}

void AttackAbilitySystem::HandleTrigger(const AbilityComponentHandler& pipeline, const Combatant& character,
                                        AbilityTrigger trigger, const TriggerParam& param) {
  if (!character->StatusController().CanUseSkills()) return;
  for (const Ptr<BaseAbility>& configured : AbilitiesByTrigger(trigger)) {
    // The configured entry only supplies the id; an ability that the character does not hold is
    // passed over.
    if (const auto held = HeldBy(*character, configured->Id))
      pipeline.Handle({.Author = character, .Targets = TargetsOf(param), .Ability = held});
  }
}

}  // namespace bw::Game
