// The system through which every ability of a run passes. It holds the run's own copies of the configured abilities and
// grants them, turns the fight's events into triggers for the four kinds, and plays the uses that these queue in their
// holder's `UseAbilities` phase. It must be the run's first system, so that it hears of every event before the others.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "abilities/characters/character_enums.h"
#include "abilities/model/modifier.h"
#include "abilities/runtime/ability_queue.h"
#include "abilities/runtime/fight_watchdog.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
struct AbilitiesModel;

class AbilitiesSystem final : public ISystem {
 public:
  // The hero and the scene's pools must exist.
  AbilitiesSystem(LevelData& levelData, const AbilitiesModel& abilitiesModel, BaseCoreSceneBehaviour& scene);

  void OnUpdate() override;
  void Dispose() override;

  // The run's copy, which all its holders share, or null.
  Ptr<BaseAbility> GetAbility(const std::string& skillId) const;
  // The configuration's own objects.
  const OrderedMap<AbilityType, AbilityTable>& AbilitiesByType() const { return _abilitiesByType; }

  // Both end once the effects that they bring are loaded. An unknown id grants nothing.
  Task<> AddAbility(std::string skillId, Combatant character);
  Task<> AddModifier(Combatant character, std::string skillTag, BaseModifier modifier);
  // Merges the character's upgrades of the ability's line into `ability`, which is a copy made for one use.
  static void AddTempModifiers(const IBaseCharacterController& character, BaseAbility& ability);

  // Queues a use, unless the character has it queued already or has used it in this phase. A `ForceUse` ability is used
  // at once instead, and leaves no record.
  void NeedUseAddAbility(Ptr<BaseAbility> ability, BaseAbilitySystem& system, Combatant character,
                         AbilityTrigger trigger, Ptr<BaseAbility> subAbility = nullptr);
  bool NeedUseContainsAbility(const BaseAbility& ability, const Combatant& character) const;
  bool HasUsedSkill(const std::string& id, const Combatant& character) const { return _queue.WasUsed(id, character); }
  bool CantUseAbility(const Combatant& character, const BaseAbility& held, const BaseAbility& configured) const;
  // The state that the turn character gets back when its abilities are done.
  void SetNextState(CharacterState nextState) { _nextState = nextState; }

  // Asks the damage rules for a magic hit on the first of the targets.
  void CreateDamage(std::vector<Combatant> targets, float damage, ElementalType elementalType, VFXType vfxType,
                    Combatant author, float delay);

 private:
  template <class Kind>
  Kind& AddKind();
  void SubscribeToTriggers();
  // Without a character: for the hero, and then for each enemy.
  void TriggerAbilities(AbilityTrigger trigger, const Combatant& character = nullptr, const TriggerParam& param = {});
  void RoundChanged(int round);
  void BattleCompleted();

  void PlayAbilities(const Combatant& character);
  bool EnemiesActive(const IBaseCharacterController& character) const;
  void ChangeNextState(IBaseCharacterController& character);

  LevelData& _levelData;
  BaseCoreSceneBehaviour& _coreSceneBehaviour;
  Core::TypedLogger<AbilitiesSystem> _logger;
  Inject<UI::ISoundManager> _soundManager;
  AbilityServices _services;

  std::map<std::string, Ptr<BaseAbility>> _abilities;
  OrderedMap<AbilityType, AbilityTable> _abilitiesByType;
  std::vector<std::unique_ptr<BaseAbilitySystem>> _abilitySystems;
  AbilityQueue _queue{_logger};
  FightWatchdog _watchdog{_levelData, _queue, _logger};
  CharacterState _nextState = CharacterState::None;
};

}  // namespace bw::Game
