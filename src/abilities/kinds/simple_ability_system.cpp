/*
 * Queues and runs abilities that need a trigger and at most one condition. Check filters the
 * configured abilities by what the character holds, prior use, enemy types, the trigger's
 * condition and the usage limits, then hands the rest to the runtime. Use sends the ability
 * through the buff, heal and stat steps. The enemy filter is read from the configured ability, the
 * condition from the held one.
 */
#include "abilities/kinds/simple_ability_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/kinds/damage_steps.h"
#include "abilities/kinds/stat_steps.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/runtime/abilities_system.h"
#include "run/level/level_data.h"

namespace bw::Game {

SimpleAbilitySystem::SimpleAbilitySystem(const AbilityServices& services)
    : BaseAbilitySystem(AbilityType::Simple, services),
      _useComponentHandler(services, {AddBuffHandler, HealHandler, StatChanceHandler}) {}

void SimpleAbilitySystem::Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) {
  if (!character->StatusController().CanUseSkills()) return;
  AbilitiesSystem& runtime = _services.Runtime;
  for (const Ptr<BaseAbility>& configured : AbilitiesByTrigger(trigger)) {
    const auto held = HeldBy(*character, configured->Id);
    // These tests come before the condition because asking a round condition advances its count; a
    // skipped ability must not be counted.
    if (!held || runtime.HasUsedSkill(held->Id, character) || !PassesEnemiesFilter(*configured)) continue;

    const Verdict verdict = CheckSpecialAbilityConditions(character->Data(), trigger, param, *held);
    // A round condition sets IgnoresLimits, so CantUseAbility is not consulted for it. The other
    // verdicts leave the limits in force.
    if (!verdict.Holds || (!verdict.IgnoresLimits && runtime.CantUseAbility(character, *held, *configured))) continue;
    if (!verdict.Name.empty()) _services.Logger.Log("{0} {1} condition match", held->Id, verdict.Name);
    runtime.NeedUseAddAbility(configured, *this, character, trigger, held);
  }
}

// A default Verdict holds, has no name and respects the limits, so returning an empty one means
// that there was no condition to fail.
SimpleAbilitySystem::Verdict SimpleAbilitySystem::CheckSpecialAbilityConditions(const ICharacterData& holder,
                                                                                AbilityTrigger trigger,
                                                                                const TriggerParam& param,
                                                                                const BaseAbility& held) const {
  using enum AbilityTrigger;
  switch (trigger) {
    case OnRoundStart:
    case OnRoundEnd: {
      const auto rounds = held.GetComponent<RoundConditionComponent>();
      return rounds ? Verdict{rounds->IsMatch(), "rounds", true} : Verdict{};
    }
    case OnAttack: {
      const auto buffs = held.GetComponent<BuffConditionComponent>();
      if (!buffs) return {};
      const auto* targets = std::get_if<std::vector<Combatant>>(&param);
      // A buff condition fails when the parameter holds no target list or an empty one. Otherwise
      // the first target's buffs are matched.
      return {
          targets && !targets->empty() && buffs->IsMatch(_services.Level.CombatData.GetBuffsByTarget(targets->front())),
          "buff"};
    }
    case OnHitsChanged: {
      const auto hits = held.GetComponent<HitsConditionComponent>();
      // Unlike the other cases, a missing component fails here: an ability on this trigger must
      // state its hits.
      return {hits && hits->IsMatch(holder.HitsCount.Value()), "hits"};
    }
    case OnBattleStart:
    case OnCharacterHealthChanged: {
      const auto stat = held.GetComponent<StatConditionComponent>();
      return stat ? Verdict{stat->IsMatch(holder), "stat"} : Verdict{};
    }
    case OnEnemyDamageTaken: {
      const auto elements = held.GetComponent<ElementalTypeConditionComponent>();
      if (!elements) return {};
      const auto* hit = std::get_if<Ptr<DamageData>>(&param);
      // A null hit means that the parameter holds some other type, and the elemental condition
      // then fails.
      return {hit && elements->IsMatch((*hit)->ElementalType), "elemental"};
    }
    // Triggers without a case of their own pass unconditionally, subject to the usage limits.
    default: return {};
  }
}

// One living match is not required of all enemies: with a filter for two types, a single enemy of
// either type passes. An empty enemy list fails a filter, while an ability without one passes.
bool SimpleAbilitySystem::PassesEnemiesFilter(const BaseAbility& ability) const {
  const auto filter = ability.GetComponent<EnemiesFilterComponent>();
  return !filter || std::ranges::any_of(_services.Level.EnemiesManager.Enemies, [&](const auto& enemy) {
    return std::ranges::find(filter->EnemiesTypes, enemy->GetData()->EnemyType) != filter->EnemiesTypes.end();
  });
}

void SimpleAbilitySystem::Use(const Combatant& character, const Ptr<BaseAbility>& ability, AbilityTrigger) {
  // Holding is checked again because Use is a separate call from Check.
  if (!HeldBy(*character, ability->Id)) return;
  // No ActiveBuff is set, so StatChanceHandler adds its modifiers here without recording their
  // ids.
  _useComponentHandler.Handle(
      {.Author = character, .Targets = _services.Level.GetTargets(*character), .Ability = ability});
}

}  // namespace bw::Game
