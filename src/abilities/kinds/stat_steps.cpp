/*
 * Changes the stats, statuses and attack style of a combatant, and undoes those changes when a
 * buff ends. Start modifiers are tracked by id in the buff's StatsModifiers, which is what lets
 * the end step remove exactly what the start step added. Lasting stats are reversed by applying
 * the negated value, and attack overrides by resetting them to None.
 */
#include "abilities/kinds/stat_steps.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/model/active_buff.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace bw::Game {
namespace {

// Modifiers for a buff should be added through here: an id that is not stored in the buff cannot
// be found by TakeOffModifiers.
void PutOn(ActiveBuff& buff, const StatModifier& modifier) {
  buff.StatsModifiers.push_back(buff.Target->StatsController().AddStartModifier(modifier));
}

// The ids are forgotten as well, because other buffs will be given the same ones.
void TakeOffModifiers(ActiveBuff& buff) {
  // The exchange empties the list before the loop starts, so a second call finds nothing to
  // remove.
  for (const int id : std::exchange(buff.StatsModifiers, {})) buff.Target->StatsController().RemoveStartModifier(id);
}

// Lifts the author's damage to a share of the first enemy's MaxHealth, and never lowers it.
void RaiseDamageToShareOfEnemyHealth(const AbilityContext& context) {
  const auto share = context.Ability->GetComponent<StartDamageByHpModifierComponent>();
  if (!share || context.Enemies.empty()) return;
  const float wanted = context.Enemies.front()->GetStatValue(StatName::MaxHealth) * share->Value;
  const float damage = context.Author->GetStatValue(StatName::Damage);
  if (damage >= wanted) return;
  // With 1000 MaxHealth and a share of 0.1, the wanted damage is 100. From a damage of 80 the
  // value is 100 / 80 - 1 = 0.25, the part that is missing.
  PutOn(*context.ActiveBuff,
        {.StatName = StatName::Damage, .Formula = StatFormula::Multiply, .Value = wanted / damage - 1});
}

}  // namespace

void ActiveBuffHandler(AbilityContext& context, const AbilityServices&) {
  // Sets the flag for a freeze and leaves it untouched for other buffs.
  if (context.Ability->ContainsComponent<EnemyFreezeComponent>()) context.ActiveBuff->NeedStartRoundCheck = true;
}

void StartChangeStatHandler(AbilityContext& context, const AbilityServices&) {
  const auto change = context.Ability->GetComponent<StartChangeStatComponent>();
  if (!change) return;
  ActiveBuff& buff = *context.ActiveBuff;
  // The step may run again for a buff that is already on. Without this, a buff applied three times
  // would carry three sets of modifiers at once.
  TakeOffModifiers(buff);

  const auto overlay = context.Ability->GetComponent<OverlayStatMultiplyComponent>();
  // Without an overlay component the factor is 1, so further stacks do not strengthen the
  // modifiers.
  const float stacks = overlay ? overlay->Apply(static_cast<float>(buff.OverlayCount)) : 1;
  for (const Ptr<StatModifier>& modifier : change->StatModifiers) {
    // A new modifier is built for each entry, so the ability's own values stay unscaled for the
    // next application.
    PutOn(buff, {.StatName = modifier->StatName, .Formula = modifier->Formula, .Value = modifier->Value * stacks});
  }
  // Reached only with a StartChangeStatComponent. Its modifier joins the same list, so
  // RemoveStartStatsHandler takes it off too.
  RaiseDamageToShareOfEnemyHealth(context);
}

void RemoveStartStatsHandler(AbilityContext& context, const AbilityServices&) { TakeOffModifiers(*context.ActiveBuff); }

void StartAddPermStatHandler(AbilityContext& context, const AbilityServices&) {
  const auto lasting = context.Ability->GetComponent<StartAddPermStatComponent>();
  if (!lasting || !context.Target()) return;
  // ApplyStat returns no id to keep, so the undo has to work from the same component's values.
  for (const auto& [name, value] : lasting->Stats) context.Target()->StatsController().ApplyStat(name, value);
}

void RemovePermStatsHandler(AbilityContext& context, const AbilityServices&) {
  const auto lasting = context.Ability->GetComponent<StartAddPermStatComponent>();
  // Without a StatChangeEventComponent the change outlives the buff.
  if (!lasting || !context.Ability->ContainsComponent<StatChangeEventComponent>()) return;
  // Watching stops before the values are taken back, so the buff is no longer watching when its
  // own undo changes the stats.
  context.ActiveBuff->StopWatching();
  // The negated value cancels the start step: a stat given 20 now gets -20.
  for (const auto& [name, value] : lasting->Stats) context.Target()->StatsController().ApplyStat(name, -value);
}

void AddStatusHandler(AbilityContext& context, const AbilityServices&) {
  if (const auto component = context.Ability->GetComponent<AddStatusComponent>()) {
    for (const CharacterStatus status : component->Statuses) context.Target()->StatusController().AddStatus(status);
  }
}

void RemoveStatusHandler(AbilityContext& context, const AbilityServices&) {
  if (const auto component = context.Ability->GetComponent<AddStatusComponent>()) {
    // Reads the same list that AddStatusHandler added from, and takes the statuses off the buff's
    // own target.
    for (const CharacterStatus status : component->Statuses)
      context.ActiveBuff->Target->StatusController().RemoveStatus(status);
  }
}

void ChangeMeleeAttackVfxHandler(AbilityContext& context, const AbilityServices&) {
  if (const auto key = context.Ability->GetComponent<ChangeCustomAttackKeyComponent>())
    context.Author->Data().CustomAttackKey = key->Type;
}

void ReturnCustomAttackKeyHandler(AbilityContext& context, const AbilityServices&) {
  // The key goes back to None, not to an earlier value, because ChangeMeleeAttackVfxHandler does
  // not save one.
  if (context.Ability->ContainsComponent<ChangeCustomAttackKeyComponent>())
    context.Author->Data().CustomAttackKey = AnimationKey::None;
}

void ChangeCharacterHitVfxHandler(AbilityContext& context, const AbilityServices&) {
  if (const auto effect = context.Ability->GetComponent<ChangeCharacterHitVfxComponent>())
    context.Author->Data().AfterHitVfx = effect->Type;
}

void ReturnCharacterHitVfxHandler(AbilityContext& context, const AbilityServices&) {
  // As with the attack key, the reset is to None and needs no stored value.
  if (context.Ability->ContainsComponent<ChangeCharacterHitVfxComponent>())
    context.Author->Data().AfterHitVfx = VFXType::None;
}

void CustomAttackHandler(AbilityContext& context, const AbilityServices&) {
  const auto component = context.Ability->GetComponent<CustomAttackComponent>();
  if (!component) return;
  // Replaces a custom attack that is still pending. The author gets its own copy, so the edits
  // below do not touch the ability's component.
  CustomAttackData& strike = context.Author->Data().CustomAttackData.emplace(component->CustomAttackData);
  // Without an anchor there is nothing to place, and PreAttackVfxData stays as the component gave
  // it.
  if (strike.CustomTransform == CharacterTransform::None) return;
  strike.PreAttackVfxData = Make<VfxData>(VfxData{.Type = strike.PreAttackVfx,
                                                  .BaseCharacter = context.Author,
                                                  .Transform = context.Author->GetTransform(strike.CustomTransform),
                                                  .UseOnlyPos = strike.UseOnlyPos});
}

void StatChanceHandler(AbilityContext& context, const AbilityServices&) {
  const auto gamble = context.Ability->GetComponent<StatChanceComponent>();
  // One roll decides for the whole list: either all the modifiers take effect or none does.
  if (!gamble || !Random::Roll(gamble->Chance)) return;
  CharacterStatsController& stats = context.Author->StatsController();
  for (const Ptr<StatModifier>& modifier : gamble->StatModifiers) {
    if (modifier->StatName == StatName::CurrentRage) {
      // Rage is a running value, so it is set directly: 30 with a modifier of 20 becomes 50. The
      // modifier's Formula is not used.
      stats.SetStat(StatName::CurrentRage, context.Author->GetStatValue(StatName::CurrentRage) + modifier->Value);
    } else if (modifier->StatName == StatName::InstantKillActive) {
      // Takes the value as it stands, replacing what was there.
      stats.SetStat(StatName::InstantKillActive, modifier->Value);
    } else if (const int id = stats.AddStartModifier(*modifier); context.ActiveBuff) {
      // The modifier has been added by this point, with or without a buff. Storing the id lets the
      // buff's end remove it; with no buff the id is dropped and the modifier stays on.
      context.ActiveBuff->StatsModifiers.push_back(id);
    }
  }
}

}  // namespace bw::Game
