/*
 * Turns requests in AddBuffs into entries of ActiveBuffs, runs their effects and ends them.
 * OnRequest leads to AddBuff, which begins or stacks a buff and passes it to Active; Check queues
 * uses with the runtime, Use runs the effect and counts it, and all endings meet in RemoveBuff.
 * The phase goes from Running to Ending to Ended, and is checked along the way because a step may
 * end the very buff it works for.
 */
#include "abilities/kinds/buffs_ability_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/kinds/damage_steps.h"
#include "abilities/kinds/effect_steps.h"
#include "abilities/kinds/stat_steps.h"
#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/model/active_buff.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/core/finally.h"
#include "engine/core/random.h"
#include "run/level/level_data.h"

namespace bw::Game {
namespace {

int RoundsOf(const BaseAbility& ability) {
  const auto rounds = ability.GetComponent<RoundsDurationComponent>();
  return rounds ? rounds->Apply() : 0;
}

std::string_view NameOf(const IBaseCharacterController& character) {
  return character.IsHero() ? "CoreCharacterController" : "EnemyCharacterController";
}

// Counts one use, and tells whether it was the last.
bool CountUse(ActiveBuff& buff, const BaseAbility& ability, AbilityTrigger trigger) {
  // A buff with RoundsIncreaseComponent is not counted down: stacking raises its rounds, and the
  // first counted use that finds MaxRounds reached ends it. With 2 rounds per request and a
  // maximum of 5 it holds 2, 4, then 6, and the next counted use is the last. Any other buff of 3
  // rounds goes to 2, 1, 0 and ends on its third.
  const auto growing = ability.GetComponent<RoundsIncreaseComponent>();
  if (!growing) buff.RoundsDuration.Set(buff.RoundsDuration.Value() - 1);
  const int rounds = buff.RoundsDuration.Value();
  if (rounds <= 0 || (growing && rounds >= growing->MaxRounds)) return true;

  const auto early = ability.GetComponent<FinishEarlyByTriggersComponent>();
  return early && std::ranges::find(early->Triggers, trigger) != early->Triggers.end();
}

}  // namespace

// In the disable list, steps still follow CreateDamageHandler. They run even if that damage kills,
// since RemoveBuff leaves a buff alone that is already Ending.
BuffsAbilitySystem::BuffsAbilitySystem(const AbilityServices& services)
    : BaseAbilitySystem(AbilityType::Buff, services),
      _activeComponentHandler(
          services, {ActiveBuffHandler, AddBuffHandler, ChangeMeleeAttackVfxHandler, ChangeCharacterHitVfxHandler,
                     StartChangeStatHandler, StartAddPermStatHandler, AddStatusHandler, IdleVfxHandler,
                     ElementalHandler, StartDamageHandler, CalcDamageHandler, CustomAttackHandler, HitVfxHandler,
                     DamageByMaxHpHandler, CreateDamageHandler}),
      _disableComponentHandler(
          services,
          {RemoveStartStatsHandler, RemoveStatusHandler, RemovePermStatsHandler, ExitVfxHandler, FinishHealHandler,
           ElementalHandler, FinishDamageHandler, CalcDamageHandler, CreateDamageHandler, DisableAddBuffHandler,
           ReturnCustomAttackKeyHandler, ReturnCharacterHitVfxHandler, RemoveVfxHandler}),
      _useComponentHandler(services, {ElementalHandler, DamagePercentHandler, OverlayDamageHandler, HealHandler,
                                      CalcDamageHandler, HitVfxHandler, CreateDamageHandler}) {
  services.Level.CombatData.AddBuffs.Added.Subscribe(*this, &BuffsAbilitySystem::OnRequest);
}

void BuffsAbilitySystem::OnRequest(const Ptr<ActiveBuff>& request) {
  if (request->Delay == 0) return AddBuff(request);
  // The request stays in AddBuffs until the delay is over, and its target may die in the meantime,
  // which AddBuff checks for.
  _timerUtil.Start(request->Delay, [=, this] { AddBuff(request); });
}

void BuffsAbilitySystem::AddBuff(const Ptr<ActiveBuff>& request) {
  CombatData& combat = _services.Level.CombatData;
  // Takes the request off the list on every way out, whether it was dropped, failed its roll or
  // became a buff.
  const Finally settled([&] { combat.AddBuffs.Remove(request); });
  if (!request->Target || request->Target->Data().Died) return;
  const auto ability = UpgradedCopy(request->Id, *request->Author);
  if (!ability || !Random::Roll(request->Chance)) return;

  // Buffs are keyed by ability id alone. A second request with the same id reaches the running
  // buff, which keeps its first author and target.
  const auto running = combat.ActiveBuffs.Find(request->Id);
  if (!running) {
    Active(Begin(*request, *ability), *ability);
  } else if (Stack(*running, *ability)) {
    Active(running, *ability);
  } else {
    _services.Logger.Log("Cant overlap buff {0}", request->Id);
  }
}

Ptr<ActiveBuff> BuffsAbilitySystem::Begin(const ActiveBuff& request, const BaseAbility& ability) {
  const auto buff = Make<ActiveBuff>();
  buff->Id = request.Id;
  buff->Author = request.Author;
  buff->Target = request.Target;
  buff->RoundsDuration.Set(RoundsOf(ability));
  buff->Icon = ability.Icon;
  buff->CanUseInEnemyTurn = true;
  _services.Level.CombatData.ActiveBuffs.Add(buff->Id, buff);
  return buff;
}

bool BuffsAbilitySystem::Stack(ActiveBuff& buff, const BaseAbility& ability) {
  const auto rule = ability.GetComponent<BuffComponent>();
  // A buff that is Ending refuses as well, or the new stack would be lost when its removal
  // completes.
  if (!rule || !rule->CanOverlap || buff.Phase != BuffPhase::Running) return false;
  ++buff.OverlayCount;
  const bool lengthens = rule->CanIncrease || ability.ContainsComponent<RoundsIncreaseComponent>();
  // With 1 round left and 3 configured, a lengthening buff gets 4 and any other goes back to 3.
  buff.RoundsDuration.Set(RoundsOf(ability) + (lengthens ? buff.RoundsDuration.Value() : 0));
  return true;
}

// At the buff's beginning, and again whenever it is stacked.
void BuffsAbilitySystem::Active(const Ptr<ActiveBuff>& buff, const BaseAbility& requested) {
  WatchStat(buff, requested);
  // The copy was made for this request, so its counter is fresh.
  buff->DelayComponent = requested.GetComponent<TriggerDelayComponent>();
  _services.Logger.Log("{0} Buff added to {1} author {2}", buff->Id, NameOf(*buff->Target), NameOf(*buff->Author));
  // The steps get a copy of their own, apart from the one whose delay counter the buff now holds.
  _activeComponentHandler.Handle(ContextOf(buff, UpgradedCopy(buff->Id, *buff->Author)));
}

void BuffsAbilitySystem::WatchStat(const Ptr<ActiveBuff>& buff, const BaseAbility& ability) {
  const auto watch = ability.GetComponent<StatChangeEventComponent>();
  if (!watch) return;
  // Stacking comes through here again; without this the buff would gain one more subscription with
  // each stack.
  buff->StopWatching();
  buff->Disposables.push_back(buff->Target->Data().Stat(watch->StatName).Subscribe(*this, [=, this](float value) {
    if (value <= 0) RemoveBuff(buff, true);
  }));
}

void BuffsAbilitySystem::Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam&) {
  const ActiveBuffMap& buffs = _services.Level.CombatData.ActiveBuffs;
  if (trigger == AbilityTrigger::OnRoundStart) {
    // Set before the uses are queued, so that a use waiting for the target's round to start can
    // already run in that round. Once set, it stays set.
    for (const auto& [id, buff] : buffs) buff->RoundStart |= buff->Target == character;
  }
  for (const Ptr<BaseAbility>& configured : AbilitiesByTrigger(trigger)) {
    const auto buff = buffs.Find(configured->Id);
    // An attack counts only for buffs given by the attacker; other triggers reach the buff whoever
    // set them off.
    if (!buff || (trigger == AbilityTrigger::OnAttack && buff->Author != character)) continue;
    const auto held = HeldBy(*character, buff->Id);
    _services.Runtime.NeedUseAddAbility(held ? held : UpgradedCopy(buff->Id, *character), *this, character, trigger);
  }
}

void BuffsAbilitySystem::Use(const Combatant&, const Ptr<BaseAbility>& ability, AbilityTrigger useAbilityTrigger) {
  // The use comes from a queue, so the buff may have ended since Check asked for it.
  const auto buff = _services.Level.CombatData.ActiveBuffs.Find(ability->Id);
  if (!buff || (buff->NeedStartRoundCheck && !buff->RoundStart)) return;
  _useComponentHandler.Handle(ContextOf(buff, ability));
  // Its own damage may have killed, and so ended it.
  if (buff->Phase != BuffPhase::Running) return;
  // The effect has already run; the delay holds back only the counting.
  if (buff->DelayComponent && !buff->DelayComponent->IsNotComplete()) return;
  if (CountUse(*buff, *ability, useAbilityTrigger)) RemoveBuff(buff, true);
}

void BuffsAbilitySystem::RemoveBuff(const Ptr<ActiveBuff>& buff, bool conditionCompleted) {
  if (buff->Phase != BuffPhase::Running) return;
  // Set before the steps, so that a death they cause cannot start a second removal. It must not be
  // Ended yet, because the pipeline stops at once for an ended buff and nothing would be undone.
  buff->Phase = BuffPhase::Ending;
  AbilityContext context = ContextOf(buff, UpgradedCopy(buff->Id, *buff->Author));
  context.ConditionComplete = conditionCompleted;
  _disableComponentHandler.Handle(std::move(context));

  buff->Phase = BuffPhase::Ended;
  _services.Level.CombatData.ActiveBuffs.Remove(buff->Id);
  buff->StopWatching();
  _services.Logger.Log("Removed buff {0}", buff->Id);
}

void BuffsAbilitySystem::OnDeath(const Combatant& character) {
  // Removing one buff can end others in the copy; RemoveBuff passes over those by their phase.
  for (const auto& buff : RunningBuffs()) {
    if (buff->Author == character || buff->Target == character) RemoveBuff(buff, false);
  }
}

void BuffsAbilitySystem::BattleCompleted() {
  for (const auto& buff : RunningBuffs()) RemoveBuff(buff, false);
}

AbilityContext BuffsAbilitySystem::ContextOf(const Ptr<ActiveBuff>& buff, Ptr<BaseAbility> ability) const {
  return {.Author = buff->Author,
          .Targets = {buff->Target},
          .Ability = std::move(ability),
          .ActiveBuff = buff,
          .Enemies = _services.Level.EnemiesManager.Enemies.Items()};
}

std::vector<Ptr<ActiveBuff>> BuffsAbilitySystem::RunningBuffs() const {
  std::vector<Ptr<ActiveBuff>> buffs;
  for (const auto& [id, buff] : _services.Level.CombatData.ActiveBuffs) buffs.push_back(buff);
  return buffs;
}

}  // namespace bw::Game
