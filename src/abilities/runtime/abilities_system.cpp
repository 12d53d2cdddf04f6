#include "abilities/runtime/abilities_system.h"

#include "abilities/characters/character_abilities.h"
#include "abilities/characters/character_controller.h"
#include "abilities/model/ability.h"
#include "battle/machine/battle_state_machine.h"
#include "engine/json/deep_copy.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

AbilitiesSystem::AbilitiesSystem(LevelData& levelData, const AbilitiesModel& abilitiesModel,
                                 BaseCoreSceneBehaviour& scene)
    : _levelData(levelData), _coreSceneBehaviour(scene) {
  for (const Ptr<BaseAbility>& ability : abilitiesModel.Abilities) _abilities[ability->Id] = DeepCopy(ability);
}

Ptr<BaseAbility> AbilitiesSystem::GetAbility(const std::string& skillId) const {
  const auto found = _abilities.find(skillId);
  return found == _abilities.end() ? nullptr : found->second;
}

Task<> AbilitiesSystem::AddAbility(std::string skillId, Ptr<IBaseCharacterController> character) {
  if (const auto ability = GetAbility(skillId)) character->AbilitiesController().AddAbility(ability);
  co_return;
}

void AbilitiesSystem::OnUpdate() {
  if (_levelData.CoreState.Value() != CoreState::Battle) return;
  const auto character = _levelData.LevelState.TurnCharacter.Value();
  if (character && character->Data().CurrentState.Value() == CharacterState::UseAbilities) ChangeNextState(*character);
}

void AbilitiesSystem::ChangeNextState(IBaseCharacterController& character) {
  if (character.GetStatValue(StatName::CurrentHealth) <= 0) {
    _coreSceneBehaviour.RequireSystem<BaseBattleSystem>().ChangeState(BattleState::SelectTurnCharacter);
  } else {
    character.ChangeState(_nextState);
  }
}

}  // namespace bw::Game
