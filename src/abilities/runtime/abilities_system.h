// The system through which every ability of a run passes. It holds the run's own copies of the configured abilities,
// grants them, and owns the phase of a turn in which they are used.
#pragma once

#include <map>
#include <string>

#include "abilities/characters/character_enums.h"
#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "run/scene/system.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
class IBaseCharacterController;
struct AbilitiesModel;
struct BaseAbility;
struct LevelData;

class AbilitiesSystem final : public ISystem {
 public:
  AbilitiesSystem(LevelData& levelData, const AbilitiesModel& abilitiesModel, BaseCoreSceneBehaviour& scene);

  void OnUpdate() override;

  // The run's copy, or null.
  Ptr<BaseAbility> GetAbility(const std::string& skillId) const;
  // An unknown id grants nothing.
  Task<> AddAbility(std::string skillId, Ptr<IBaseCharacterController> character);
  // The state that the turn character gets back when its abilities are done.
  void SetNextState(CharacterState nextState) { _nextState = nextState; }

 private:
  void ChangeNextState(IBaseCharacterController& character);

  LevelData& _levelData;
  BaseCoreSceneBehaviour& _coreSceneBehaviour;
  std::map<std::string, Ptr<BaseAbility>> _abilities;
  CharacterState _nextState = CharacterState::None;
};

}  // namespace bw::Game
