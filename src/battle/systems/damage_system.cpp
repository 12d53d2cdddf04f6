/*
 * Turns damage requests into settled hits. An addition to the queue leads to ApplyDamage, which
 * resolves the request at once or through the timer; Resolve picks one of four kinds of hit, and
 * each of them ends in Settle before its damage is credited to the author. Announce comes last, so
 * the battle context hears of the damage when the request has already left the queue. Normal, rage
 * and custom hits complete the author's attack, while magic leaves it alone.
 */
#include "battle/systems/damage_system.h"

#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_statuses.h"
#include "battle/systems/battle_time.h"
#include "engine/core/random.h"
#include "run/level/core_constants.h"

namespace bw::Game {
namespace {

using Random::Roll;

// Replaces the computed damage of an instant kill. Whether the target really dies is still up to
// TakeDamage.
constexpr float InstantKillDamage = 1e9f;

DamageInfo PrepareHit(const DamageData& request, float damage) {
  return {.Character = request.DamageTarget, .Damage = damage, .IsMagic = request.IsMagic};
}

// The chance is rolled last, so a target that is unable to counter, or faces an instant kill, uses
// up no roll.
bool RollCounter(const DamageInfo& hit) {
  const IBaseCharacterController& target = *hit.Character;
  return !hit.InstantKill && target.StatusController().CanCounterAttack() &&
         Roll(target.GetStatValue(StatName::CounterAttack));
}

float ElementalMultiplier(const IBaseCharacterController& author, ElementalType element) {
  static const OrderedMap<ElementalType, StatName> multipliers{
      {ElementalType::Fire, StatName::FireDamageMultiplier},
      {ElementalType::Ice, StatName::IceDamageMultiplier},
      {ElementalType::Poison, StatName::PoisonDamageMultiplier},
      {ElementalType::Curse, StatName::CurseDamageMultiplier},
      {ElementalType::Warrior, StatName::WarriorDamageMultiplier},
  };
  const StatName* stat = multipliers.Find(element);
  // An element outside the table multiplies by 1: 40 damage stays 40.
  return stat ? author.GetStatValue(*stat) : 1;
}

}  // namespace

DamageSystem::DamageSystem(LevelData& levelData, UI::DamageCanvas& damageCanvas, PoolManager& poolManager)
    : _levelData(levelData), _display(*this, levelData, damageCanvas), _deaths(*this, levelData, poolManager) {
  levelData.CombatData.DamageData.Added.Subscribe(*this, &DamageSystem::ApplyDamage);
}

void DamageSystem::OnUpdate() { _timer.Update(_levelData.TimeConfig.GetTimeDelta()); }

void DamageSystem::Dispose() {
  // Stopped before the base class disposes, since the pending callbacks call back into this
  // system.
  _timer.StopAll();
  ISystem::Dispose();
}

void DamageSystem::ApplyDamage(const Ptr<DamageData>& request) {
  if (request->Delay == 0) return Resolve(request);
  _timer.Start(request->Delay, [=, this] { Resolve(request); });
}

void DamageSystem::Resolve(const Ptr<DamageData>& request) {
  // With its target gone, the request counts as a kill and the author's combo ends. It returns
  // before Announce, which reads the target without a check.
  if (!request->DamageTarget) {
    request->Died = true;
    if (request->Author) request->Author->Data().IsCombo = false;
    _levelData.CombatData.DamageData.Remove(request);
    return;
  }
  // The order decides when several flags are set: a request that is not from a character is magic
  // whatever else it says, and rage wins over custom.
  Announce(request, !request->IsCharacter ? MagicHit(request)
                    : request->IsRage     ? RageHit(request)
                    : request->IsCustom   ? CustomHit(request)
                                          : NormalHit(request));
}

void DamageSystem::Announce(const Ptr<DamageData>& request, HitResult result) {
  const auto target = request->DamageTarget;
  // A dodged or fully absorbed hit raises none of these events and adds nothing to the hit count.
  // A death below is reported regardless of the damage.
  if (result.Damage > 0) {
    auto& hits = request->Author->Data().HitsCount;
    hits.Set(hits.Value() + 1);

    BattleContext& battle = _levelData.BattleContext;
    if (target->IsEnemy() && !request->IsMagic) battle.OnEnemyDamageTakenByHand(target, request);
    if (target->IsEnemy()) battle.OnEnemyDamageTaken(target, request);
    battle.OnDamageTaken(target);
    if (target->IsHero() && request->IsRage) battle.OnCharacterRageDamageTaken(target);
  }
  if (result.Died) _levelData.CombatData.CharacterDied(target);
}

// A dodge is rolled after the critical hit, so "on crit" abilities fire even when the blow misses.
HitResult DamageSystem::NormalHit(const Ptr<DamageData>& request) {
  const auto author = request->Author;
  DamageInfo hit = PrepareHit(*request, request->AttackDamage);
  // The stat serves as a flag, armed at 1 or more. An armed hit can be neither dodged nor
  // countered, so it reaches Take, which disarms it.
  hit.InstantKill = author->GetStatValue(StatName::InstantKillActive) >= 1;
  hit.StunDamage = author->GetStatValue(StatName::StunDamage);
  ApplyComboAndCounter(*request, hit);
  RollCritical(*request, hit);

  HitResult result;
  if (!RollDodge(hit)) result = RollCounter(hit) ? TakeAndStrikeBack(*request, hit) : Take(*request, hit);
  // Has to come before RollCombo, which reads the death flag that Settle writes into the request.
  Settle("Default", request, hit, result);

  if (IsLastHitOfAttack(*author)) {
    RollCombo(*request);
    CompleteAttack(author);
  }
  _levelData.CombatData.CausedDamage(author, result.Damage);
  return result;
}

// Both multipliers can apply to one hit, and the result is rounded down once at the end: 15 damage
// with a combo factor of 0.5 and a counter factor of 1.5 gives 11.25, so 11. Rounding after each
// step would give 10.
void DamageSystem::ApplyComboAndCounter(const DamageData& request, DamageInfo& hit) {
  const auto& author = request.Author;
  if (author->Data().IsCombo) {
    _levelData.BattleContext.OnCombo(author);
    hit.Damage *= author->GetStatValue(StatName::ComboAttackDamage);
  }
  if (author->Data().IsCounter) {
    _levelData.BattleContext.OnCounter(author);
    hit.Damage *= author->GetStatValue(StatName::CounterAttackDamage);
  }
  hit.Damage = std::floor(hit.Damage);
}

void DamageSystem::RollCritical(const DamageData& request, DamageInfo& hit) {
  const auto& author = request.Author;
  if (!Roll(author->GetStatValue(StatName::CritChance))) return;
  ShowWord(author, ViewStatusType::Crit);
  // The hit just carries the critical power along; Damage itself is not multiplied here.
  hit.IsCrit = true;
  hit.CritPower = author->GetStatValue(StatName::CritDamage);
  _levelData.BattleContext.OnCrit(author);
}

bool DamageSystem::RollDodge(DamageInfo& hit) {
  const auto& target = hit.Character;
  if (hit.InstantKill || !target->StatusController().CanDodge() || !Roll(target->GetStatValue(StatName::Evasion)))
    return false;
  ShowWord(target, ViewStatusType::Dodge);
  hit.IsMiss = true;
  _levelData.CombatData.EvadeData.Add(target);
  _levelData.BattleContext.OnDodge(target);
  return true;
}

HitResult DamageSystem::TakeAndStrikeBack(const DamageData& request, DamageInfo& hit) {
  const auto& target = hit.Character;
  _levelData.CombatData.CounterAttackData.Add(target);
  ShowWord(target, ViewStatusType::Counter);
  // The target's resistance weakens the blow it counters: 50 damage at a resistance of 0.25 is
  // 37.5, rounded down to 37.
  hit.Damage = std::floor(hit.Damage * (1 - target->GetStatValue(StatName::CounterResist)));
  const HitResult result = Take(request, hit);
  // Queued at the front, so the reply comes ahead of the turns already waiting.
  _levelData.BattleContext.BattleQueue.EnqueueToFront(Make<BattleQueueData>(target, true));
  return result;
}

HitResult DamageSystem::Take(const DamageData& request, DamageInfo& hit) {
  // Overrides all earlier arithmetic, combo and counter factors included.
  if (hit.InstantKill) hit.Damage = InstantKillDamage;
  const HitResult result = hit.Character->TakeDamage(hit);
  if (hit.InstantKill) {
    ShowWord(request.Author, result.Died ? ViewStatusType::InstantKill : ViewStatusType::InstantKillFail);
    // Reset whether or not the target died: arming buys a single attempt.
    request.Author->StatsController().SetStat(StatName::InstantKillActive, 0);
  }
  _levelData.CombatData.DamageReceivedData.Add({request.Author, hit.Character, result.Damage});
  return result;
}

bool DamageSystem::IsLastHitOfAttack(const IBaseCharacterController& author) {
  if (author.IsEnemy()) return true;
  ICharacterData& data = author.Data();
  // The log line also advances the count, so it cannot be dropped on its own, and this method must
  // run exactly once for each normal hit. With NeedAttack at 3, hits one and two return false and
  // the third returns true.
  _logger.Log("Attacked: {0} Need: {1}", ++data.Attacked, data.NeedAttack);
  return data.Attacked >= data.NeedAttack;
}

// A combo never chains into another, and none follows a kill.
void DamageSystem::RollCombo(const DamageData& request) {
  const auto character = _levelData.LevelState.TurnCharacter.Value();
  if (!character || !character->Data().IsActive() || !character->Data().NeedCheckMulti) return;
  bool& isCombo = character->Data().IsCombo;
  // On the right-hand side the flag still describes the attack that has just ended. If that was a
  // combo, the flag goes off without a roll; otherwise a surviving target and a successful roll
  // turn it on for the next attack.
  isCombo = !isCombo && !request.Died && Roll(request.Author->GetStatValue(StatName::ComboAttack));
  if (isCombo) ShowWord(character, ViewStatusType::Combo);
}

// Skips the critical, dodge, counter and combo rolls. A base of 25 at a rage factor of 1.5 becomes
// 37.5 and lands as 37.
HitResult DamageSystem::RageHit(const Ptr<DamageData>& request) {
  const auto author = request->Author;
  DamageInfo hit = PrepareHit(*request, std::floor(request->AttackDamage * author->GetStatValue(StatName::RageDamage)));
  hit.IsRage = true;
  const HitResult result = hit.Character->TakeDamage(hit);
  Settle("Rage", request, hit, result);
  CompleteAttack(author);
  _levelData.CombatData.CausedRageDamage(author, result.Damage);
  return result;
}

// CustomAttackSystem has already multiplied the damage when it made the request, so it is just
// rounded down here.
HitResult DamageSystem::CustomHit(const Ptr<DamageData>& request) {
  DamageInfo hit = PrepareHit(*request, std::floor(request->AttackDamage));
  const HitResult result = hit.Character->TakeDamage(hit);
  Settle("Custom", request, hit, result);
  CompleteAttack(request->Author);
  _levelData.CombatData.CausedAbilityDamage(request->Author, result.Damage);
  return result;
}

// Takes its base from the request's AttackStats, which must hold Damage, and not from AttackDamage
// as the other hits do.
HitResult DamageSystem::MagicHit(const Ptr<DamageData>& request) {
  const float multiplier = ElementalMultiplier(*request->Author, request->ElementalType);
  DamageInfo hit = PrepareHit(*request, std::floor(request->AttackStats.at(StatName::Damage) * multiplier));
  hit.ElementType = request->ElementalType;
  const HitResult result = hit.Character->TakeDamage(hit);
  Settle("Magic", request, hit, result);
  _levelData.CombatData.CausedAbilityDamage(request->Author, result.Damage);
  return result;
}

// The death flag must be written before the removal, because EnemyDeaths reads it in the removal
// event. The request itself stays usable afterwards through the caller's pointer.
void DamageSystem::Settle(std::string_view kind, const Ptr<DamageData>& request, const DamageInfo& hit,
                          HitResult result) {
  request->Died = result.Died;
  _logger.Log("{0} damage: {1}, target died: {2}", kind, result.Damage, result.Died);
  _levelData.CombatData.DamageData.Remove(request);
  _display.DamageView(*request, hit);
}

void DamageSystem::CompleteAttack(const Ptr<IBaseCharacterController>& author) {
  _logger.Log("Complete Attack");
  if (author->Data().AttackType == AttackType::Range) {
    CompleteShot(author);
  } else {
    author->AttackCompleted(CharacterState::TurnEnd);
  }
}

// The author is held by value to outlast the wait. The caller carries on meanwhile, so a ranged
// attack completes after its damage is announced, a melee attack before.
Task<> DamageSystem::CompleteShot(Ptr<IBaseCharacterController> author) {
  co_await BattleDelay(*this, _levelData, CoreConstants::RangeAttackAnimationDelay);
  author->AttackCompleted(CharacterState::TurnEnd);
}

void DamageSystem::ShowWord(const Ptr<IBaseCharacterController>& character, ViewStatusType word) {
  _levelData.StatusesManager.StatusTasks.Add({character, word});
}

}  // namespace bw::Game
