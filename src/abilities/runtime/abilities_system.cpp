/*
 * Turns battle events into ability uses and plays them when their holder has the turn. Event
 * handlers go through TriggerAbilities, which lets each kind check the characters concerned, and
 * uses come back through NeedUseAddAbility, which queues them or, for `ForceUse`, runs them at
 * once. OnUpdate plays the queue over as many frames as it needs, then gives the character the
 * state last set through SetNextState. One queue serves the hero and the enemies, so ending a
 * phase clears the record of used abilities for all of them.
 */
#include "abilities/runtime/abilities_system.h"

#include "abilities/characters/character_abilities.h"
#include "abilities/characters/character_controller.h"
#include "abilities/kinds/attack_ability_system.h"
#include "abilities/kinds/buffs_ability_system.h"
#include "abilities/kinds/projectiles_ability.h"
#include "abilities/kinds/simple_ability_system.h"
#include "abilities/model/ability.h"
#include "abilities/model/condition_components.h"
#include "abilities/runtime/ability_effects.h"
#include "battle/machine/battle_state_machine.h"
#include "engine/json/deep_copy.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

using enum AbilityTrigger;

// `_services` takes `_logger` and `_soundManager`, so those two must stay declared before it. The
// kinds are created before the subscriptions are made, so that no handler runs without them.
AbilitiesSystem::AbilitiesSystem(LevelData& levelData, const AbilitiesModel& abilitiesModel,
                                 BaseCoreSceneBehaviour& scene)
    : _levelData(levelData),
      _coreSceneBehaviour(scene),
      _services{levelData, *this, scene.PoolManager(), *_soundManager, _logger} {
  for (const Ptr<BaseAbility>& ability : abilitiesModel.Abilities) {
    // Holders get the run's deep copy, so changes to it leave the configuration as it was. The
    // table by type keeps the configured object, so one id leads to two different objects.
    _abilities[ability->Id] = DeepCopy(ability);
    _abilitiesByType[ability->Type][ability->Id] = ability;
  }

  // The kinds check triggers, update and hear of new abilities in this order. The references stay
  // valid as the list grows, because it moves the owning pointers and not the kinds.
  auto& buffs = AddKind<BuffsAbilitySystem>();
  auto& attacks = AddKind<AttackAbilitySystem>();
  AddKind<ProjectilesAbility>();
  AddKind<SimpleAbilitySystem>();

  // Whoever died, the trigger is checked for the hero, and before the buff kind handles the death.
  levelData.CombatData.CharacterDied.Subscribe(*this, [this, &buffs](const Combatant& character) {
    TriggerAbilities(OnCharacterDeath, _levelData.LevelState.Character);
    buffs.OnDeath(character);
  });
  levelData.BattleContext.StartAttack.Subscribe(attacks, &AttackAbilitySystem::PreAttack);
  levelData.BattleContext.BattleCompleted.Subscribe(*this, &AbilitiesSystem::BattleCompleted);
  levelData.BattleContext.RoundsComplete.Subscribe(*this, &AbilitiesSystem::RoundChanged);
  // Fights that follow one another without a walk between them, as the simulator's do, are each watched afresh.
  levelData.BattleContext.OnBattleStart.Subscribe(*this, [this] { _watchdog.Disarm(); });
  SubscribeToTriggers();
}

template <class Kind>
Kind& AbilitiesSystem::AddKind() {
  _logger.Log("Create {0}", TypeName<Kind>());
  return static_cast<Kind&>(*_abilitySystems.emplace_back(std::make_unique<Kind>(_services)));
}

// The handlers differ in whom they check: the hero and then the enemies, the hero alone, or the
// character that the event names. They are called after this method has returned, so the inner
// lambdas capture by value; a reference to the local `hero` would dangle.
void AbilitiesSystem::SubscribeToTriggers() {
  BattleContext& battle = _levelData.BattleContext;
  const Combatant hero = _levelData.LevelState.Character;
  const auto forEveryone = [this](AbilityTrigger trigger) { return [=, this] { TriggerAbilities(trigger); }; };
  const auto forHero = [&](AbilityTrigger trigger) { return [=, this] { TriggerAbilities(trigger, hero); }; };
  // The combatant that the event passes is ignored: the hero's abilities are checked, with the hit
  // as the parameter.
  const auto forHeroWithHit = [&](AbilityTrigger trigger) {
    return [=, this](const Combatant&, const Ptr<DamageData>& hit) { TriggerAbilities(trigger, hero, hit); };
  };
  const auto forNamed = [this](AbilityTrigger trigger) {
    return [=, this](const Combatant& character) { TriggerAbilities(trigger, character); };
  };

  battle.OnBattleStart.Subscribe(*this, forEveryone(OnBattleStart));
  battle.RoundStarted.Subscribe(*this, forEveryone(OnRoundStart));
  battle.OnDamageTaken.Subscribe(*this, forNamed(OnDamageTaken));
  battle.OnCrit.Subscribe(*this, forNamed(OnCrit));
  battle.OnDodge.Subscribe(*this, forNamed(OnDodge));
  battle.OnCombo.Subscribe(*this, forNamed(OnCombo));
  battle.OnCounter.Subscribe(*this, forNamed(OnCounter));
  battle.OnEnemyTurnEnd.Subscribe(*this, forNamed(OnEnemyTurnEnd));
  battle.OnEnemyDamageTaken.Subscribe(*this, forHeroWithHit(OnEnemyDamageTaken));
  battle.OnEnemyDamageTakenByHand.Subscribe(*this, forHeroWithHit(OnEnemyDamageTakenByHand));
  battle.OnEnemyStunEnter.Subscribe(*this, forHero(OnEnemyStunEnter));
  battle.OnEnemyStunExit.Subscribe(*this, forHero(OnEnemyStunExit));
  battle.OnCharacterRageDamageTaken.Subscribe(*this, forHero(OnCharacterRageDamageTaken));
  battle.OnEnemyDeath.Subscribe(*this, forHero(OnEnemyDeath));
  battle.OnCharacterTurnEnd.Subscribe(*this, forHero(OnCharacterTurnEnd));

  battle.OnAttack.Subscribe(*this, [this](const Combatant& attacker, const std::vector<Combatant>& targets) {
    TriggerAbilities(OnAttack, attacker, targets);
  });
  // The count watched is the hero's, but the check is for whoever has the turn, and there is none
  // when nobody has it.
  hero->Data().HitsCount.Subscribe(*this, [this] {
    if (const Combatant character = _levelData.LevelState.TurnCharacter.Value())
      TriggerAbilities(OnHitsChanged, character);
  });
  hero->Data().Stat(StatName::CurrentHealth).Subscribe(*this, [=, this] {
    if (_levelData.CoreState.Value() == CoreState::Battle) TriggerAbilities(OnCharacterHealthChanged, hero);
  });
}

// The kinds form the outer loop, so one kind has checked the hero and the enemies before the next
// kind starts.
void AbilitiesSystem::TriggerAbilities(AbilityTrigger trigger, const Combatant& character, const TriggerParam& param) {
  for (const auto& kind : _abilitySystems) {
    if (character) {
      kind->Check(character, trigger, param);
      continue;
    }
    kind->Check(_levelData.LevelState.Character, trigger, param);
    // A copy, because an ability that runs at once may kill.
    for (const auto& enemy : std::vector(_levelData.EnemiesManager.Enemies.Items())) kind->Check(enemy, trigger, param);
  }
}

// The watchdog's list is cleared first, so that uses queued by OnRoundEnd are listed under the new
// round. A value of 1 or less drops whatever still waits; 2 is the first that triggers OnRoundEnd.
void AbilitiesSystem::RoundChanged(int round) {
  _watchdog.ForgetRound();
  round <= 1 ? _queue.DropWaiting() : TriggerAbilities(OnRoundEnd);
}

// Resets what lasts for one fight: the hero's round conditions and the use counts. Uses that still
// wait are left to RoundChanged, which drops them at a round of 1 or less.
void AbilitiesSystem::BattleCompleted() {
  for (const auto& kind : _abilitySystems) kind->BattleCompleted();
  for (const auto& [id, ability] : _levelData.LevelState.Character->Data().Abilities) {
    if (const auto rounds = ability->GetComponent<RoundConditionComponent>()) rounds->Reset();
  }
  _queue.EndBattle();
  _watchdog.Disarm();
}

void AbilitiesSystem::Dispose() {
  GetScope().End();
  for (const auto& kind : _abilitySystems) kind->Dispose();
  _abilities.clear();
  _abilitiesByType.clear();
  _queue.DropWaiting();
  _queue.EndPhase();
  _watchdog.ForgetRound();
  _watchdog.Disarm();
}

Ptr<BaseAbility> AbilitiesSystem::GetAbility(const std::string& skillId) const {
  const auto found = _abilities.find(skillId);
  return found == _abilities.end() ? nullptr : found->second;
}

// The parameters are values because the coroutine may go on after the caller's arguments are gone.
// The character holds the ability before its effects are loaded, but the kinds hear of it only
// afterwards.
Task<> AbilitiesSystem::AddAbility(std::string skillId, Combatant character) {
  const auto ability = GetAbility(skillId);
  if (!ability) co_return;
  character->AbilitiesController().AddAbility(ability);
  for (const Task<>& load : _coreSceneBehaviour.LoadVfxs(AbilityEffects::Of(*ability, *this))) co_await load;
  for (const auto& kind : _abilitySystems) kind->AbilityAdded(character, ability);
}

// Here the loading comes first, so the upgrade is not handed over until its effects are ready.
// `TargetComponent` must not be null.
Task<> AbilitiesSystem::AddModifier(Combatant character, std::string skillTag, BaseModifier modifier) {
  for (const Task<>& load : _coreSceneBehaviour.LoadVfxs(AbilityEffects::Of(*modifier.TargetComponent, *this)))
    co_await load;
  character->AbilitiesController().AddModifier(skillTag, modifier);
}

// Upgrades are found by the ability's tag, not by its id. `ability` is changed in place, so
// passing the run's shared copy would leave the upgrades in it for all holders and merge them
// again with each use.
void AbilitiesSystem::AddTempModifiers(const IBaseCharacterController& character, BaseAbility& ability) {
  const auto* modifiers = character.Data().GetAbilityModifiers(ability.Tag);
  if (!modifiers) return;
  for (const IModifier& modifier : *modifiers) {
    if (const auto component = ability.Components.Find(modifier.TargetComponent->Kind())) {
      // A copy, because a merge takes over the entries of lists, and a later merge would change them on the card.
      component->ApplyModifier({modifier.SourceId, DeepCopy(modifier.TargetComponent)});
    } else {
      // Copied for the same reason: a second upgrade of this kind finds the component added here
      // and merges into it, which must not alter the first one's card.
      ability.AddComponent(DeepCopy(modifier.TargetComponent));
    }
  }
}

// The repeat test goes by the ability that answered the trigger, not by `subAbility`. As a
// `ForceUse` ability is not recorded, it can run again on the next trigger of the same phase and
// does not count towards a use limit. The use keeps `system` as a plain pointer, which holds
// because the kinds stay in `_abilitySystems` as long as this object lives.
void AbilitiesSystem::NeedUseAddAbility(Ptr<BaseAbility> ability, BaseAbilitySystem& system, Combatant character,
                                        AbilityTrigger trigger, Ptr<BaseAbility> subAbility) {
  if (HasUsedSkill(ability->Id, character) || NeedUseContainsAbility(*ability, character)) return;
  const UseAbility use{
      .Ability = ability, .SubAbility = subAbility, .System = &system, .Character = character, .Trigger = trigger};
  if (ability->ForceUse) return system.Use(character, use.Used(), trigger);
  _queue.Add(use);
  _watchdog.NoteUse(ability->Id, character);
}

bool AbilitiesSystem::NeedUseContainsAbility(const BaseAbility& ability, const Combatant& character) const {
  return _queue.IsQueued(ability.Id, character);
}

// The repeat tests are per character, while the limit is read from `configured` and its count is
// shared under that id.
bool AbilitiesSystem::CantUseAbility(const Combatant& character, const BaseAbility& held,
                                     const BaseAbility& configured) const {
  return NeedUseContainsAbility(held, character) || HasUsedSkill(held.Id, character) || _queue.UseLimit(configured);
}

// The kinds are updated outside battles too. The watchdog is disarmed there, so that time spent
// elsewhere is not taken for a frozen fight.
void AbilitiesSystem::OnUpdate() {
  for (const auto& kind : _abilitySystems) kind->OnUpdate();
  if (_levelData.CoreState.Value() != CoreState::Battle) return _watchdog.Disarm();
  _watchdog.UpdateErrorTimer();

  const Combatant character = _levelData.LevelState.TurnCharacter.Value();
  if (character && character->Data().CurrentState.Value() == CharacterState::UseAbilities) PlayAbilities(character);
}

// While Play returns false, the phase goes on in the next frame. With no opponent left the whole
// queue is dropped, other characters' uses included. Either way the used record is cleared before
// the state changes, so that the next phase can use the same abilities again.
void AbilitiesSystem::PlayAbilities(const Combatant& character) {
  if (!EnemiesActive(*character)) {
    _logger.Log("no enemies");
    _queue.DropWaiting();
  } else if (!_queue.Play(character, _levelData.TimeConfig.GetTimeDelta())) {
    return;
  }
  _queue.EndPhase();
  ChangeNextState(*character);
}

// Whether the character has anyone left to face.
bool AbilitiesSystem::EnemiesActive(const IBaseCharacterController& character) const {
  if (character.IsEnemy()) return !_levelData.LevelState.Character->Data().Died;
  return std::ranges::any_of(_levelData.EnemiesManager.Enemies,
                             [](const auto& enemy) { return enemy->Data().IsActive(); });
}

// A character that has no health left when its phase ends must not go on with its turn, so the
// battle picks another one. `_nextState` is a single value for all characters and must be set for
// the current one before its phase ends.
void AbilitiesSystem::ChangeNextState(IBaseCharacterController& character) {
  if (character.GetStatValue(StatName::CurrentHealth) <= 0) {
    _coreSceneBehaviour.RequireSystem<BaseBattleSystem>().ChangeState(BattleState::SelectTurnCharacter);
  } else {
    character.ChangeState(_nextState);
  }
}

// Fills in a request and hands it over by adding it to the list. SetDamageTarget has to follow the
// assignment of the targets, as it takes the one to hit from them.
void AbilitiesSystem::CreateDamage(std::vector<Combatant> targets, float damage, ElementalType elementalType,
                                   VFXType vfxType, Combatant author, float delay) {
  const auto request = Make<DamageData>();
  request->Targets = std::move(targets);
  request->AttackStats = {{StatName::Damage, damage}};
  request->ElementalType = elementalType;
  request->AfterHitVFX = vfxType;
  request->IsMagic = true;
  request->Author = std::move(author);
  request->Delay = delay;
  request->SetDamageTarget();
  _levelData.CombatData.DamageData.Add(request);
}

}  // namespace bw::Game
