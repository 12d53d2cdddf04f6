/*
 * Works out an ability's damage, heals and buff requests in small steps that share one
 * AbilityContext. An early step writes DamageAmount as a multiple or as AbilityNoValue, later ones
 * change it, and CreateDamageHandler hands the result to the runtime. Order matters: the multiple
 * must be set before CalcDamageHandler, and the element, hit effect and delay before
 * CreateDamageHandler. Heals and buff requests go into the level's CombatData instead.
 */
#include "abilities/kinds/damage_steps.h"

#include "abilities/characters/character_controller.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/model/active_buff.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/core/random.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

using CoreConstants::AbilityNoValue;

// AbilityNoValue marks an ability without damage, so the amount has to be tested against it before
// it is scaled.
bool DealsDamage(const AbilityContext& context) { return context.DamageAmount != AbilityNoValue; }

// Falls back to AbilityNoValue when the component is absent, which makes the later steps that ask
// DealsDamage skip their work.
template <class Component>
float DamageOf(const BaseAbility& ability) {
  const auto component = ability.GetComponent<Component>();
  return component ? component->Damage() : AbilityNoValue;
}

// Queues one request for each listed buff that has a target, and does nothing for an ability
// without this component.
template <class Component>
void RequestBuffs(const AbilityContext& context, CombatData& combat) {
  const auto component = context.Ability->GetComponent<Component>();
  if (!component) return;
  for (const auto& request : MakeBuffRequests(component->Buffs, context)) combat.AddBuffs.Add(request);
}

void HealAuthor(const AbilityContext& context, CombatData& combat, float heal, VFXType effect) {
  combat.HealData.Add({.Heal = heal, .VFXType = effect, .ShowStatus = true, .Target = context.Author});
}

}  // namespace

void DamagePercentHandler(AbilityContext& context, const AbilityServices&) {
  context.DamageAmount = DamageOf<DamagePercentComponent>(*context.Ability);
}

void StartDamageHandler(AbilityContext& context, const AbilityServices&) {
  const auto start = context.Ability->GetComponent<StartDamageComponent>();
  // With UseOnlyFirstStack the damage is due while RoundsDuration is below 2: a value of 1 deals
  // it, a value of 2 gives AbilityNoValue.
  const bool due = start && (!start->UseOnlyFirstStack || context.ActiveBuff->RoundsDuration.Value() < 2);
  context.DamageAmount = due ? start->Damage() : AbilityNoValue;
}

void FinishDamageHandler(AbilityContext& context, const AbilityServices&) {
  context.DamageAmount = DamageOf<FinishDamageComponent>(*context.Ability);
}

void DamageChanceHandler(AbilityContext& context, const AbilityServices&) {
  const auto lucky = context.Ability->GetComponent<DamageChanceComponent>();
  // A won roll replaces the amount rather than adding to it; a lost one leaves what an earlier
  // step wrote.
  if (lucky && Random::Roll(lucky->Chance)) context.DamageAmount = lucky->Value;
}

void OverlayDamageHandler(AbilityContext& context, const AbilityServices&) {
  const auto overlay = context.Ability->GetComponent<OverlayDamagePercentMultiplyComponent>();
  // The marker must not reach Apply, which could turn it into a number that passes for real
  // damage.
  if (!overlay || !DealsDamage(context)) return;
  context.DamageAmount = overlay->Apply(context.DamageAmount, static_cast<float>(context.ActiveBuff->OverlayCount));
}

void CalcDamageHandler(AbilityContext& context, const AbilityServices&) {
  // A multiple of 1.5 with 40 SpellDamage becomes 60 points.
  if (DealsDamage(context)) context.DamageAmount *= context.Author->GetStatValue(StatName::SpellDamage);
}

void DamageByMaxHpHandler(AbilityContext& context, const AbilityServices&) {
  if (const auto share = context.Ability->GetComponent<DamageByMaxHpComponent>()) {
    // The share is already in points: 0.05 of 1000 MaxHealth adds 50. If CalcDamageHandler ran
    // after this step, it would multiply those 50 by SpellDamage as well.
    context.DamageAmount += context.Target()->GetStatValue(StatName::MaxHealth) * share->Value;
  }
}

void ElementalHandler(AbilityContext& context, const AbilityServices&) {
  context.ElementalType = context.Ability->GetElementType();
}

void HitVfxHandler(AbilityContext& context, const AbilityServices&) {
  const auto effect = context.Ability->GetComponent<HitVfxComponent>();
  context.HitVfx = effect ? effect->Type : VFXType::None;
}

// MakeBuffRequests copies this delay too, so requests made before this step carry whatever delay
// the context held until then.
void DamageDelayHandler(AbilityContext& context, const AbilityServices&) {
  const auto delay = context.Ability->GetComponent<DamageDelayComponent>();
  context.DamageDelay = delay ? delay->Value : AbilityNoValue;
}

void CreateDamageHandler(AbilityContext& context, const AbilityServices& services) {
  if (!DealsDamage(context) || !context.Target()) return;
  services.Runtime.CreateDamage(context.Targets, context.DamageAmount, context.ElementalType, context.HitVfx,
                                context.Author, context.DamageDelay);
}

void HealHandler(AbilityContext& context, const AbilityServices& services) {
  const auto heal = context.Ability->GetComponent<HealComponent>();
  // The chance is rolled on each call, so a caller that runs this step once per volley may heal on
  // some volleys and not on others.
  if (heal && Random::Roll(heal->Chance)) HealAuthor(context, services.Level.CombatData, heal->Heal(), heal->Type);
}

void FinishHealHandler(AbilityContext& context, const AbilityServices& services) {
  const auto heal = context.Ability->GetComponent<FinishHealComponent>();
  // ConditionComplete must have been set on the context beforehand; this step just reads it.
  if (!heal || heal->Heal() == AbilityNoValue || !context.ConditionComplete) return;
  // RoundsDuration serves as the stack count: a heal of 10 at a value of 3 gives 30. The buff is
  // read only when MultiplyByBuffStacks is set, so other heals do not need one.
  const int stacks = heal->MultiplyByBuffStacks ? context.ActiveBuff->RoundsDuration.Value() : 1;
  HealAuthor(context, services.Level.CombatData, heal->Heal() * static_cast<float>(stacks), heal->Type);
}

void AddBuffHandler(AbilityContext& context, const AbilityServices& services) {
  RequestBuffs<AddBuffsComponent>(context, services.Level.CombatData);
}

void DisableAddBuffHandler(AbilityContext& context, const AbilityServices& services) {
  RequestBuffs<DisableAddBuffComponent>(context, services.Level.CombatData);
}

std::vector<Ptr<ActiveBuff>> MakeBuffRequests(const std::vector<Ptr<AddBuffModel>>& models,
                                              const AbilityContext& context) {
  std::vector<Ptr<ActiveBuff>> requests;
  for (const Ptr<AddBuffModel>& model : models) {
    // A target type other than Self or Enemy gives null and is skipped below, so the result can be
    // shorter than the list of models.
    const auto target = model->TargetType == TargetType::Self    ? context.Author
                        : model->TargetType == TargetType::Enemy ? context.Target()
                                                                 : nullptr;
    if (!target) continue;
    ActiveBuff& request = *requests.emplace_back(Make<ActiveBuff>());
    request.Id = model->Id;
    request.Author = context.Author;
    request.Target = target;
    // The author's multiplier scales the chance: 0.5 with a multiplier of 1.2 becomes 0.6. No roll
    // is made here.
    request.Chance = model->Chance * context.Author->GetStatValue(StatName::AddBuffMultiplier);
    request.Delay = context.DamageDelay;
    request.CanUseInEnemyTurn = model->CanUseInEnemyTurn;
  }
  return requests;
}

}  // namespace bw::Game
