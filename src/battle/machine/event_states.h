// The states in which the battle machine stages a board event: StartEvent, Event until the board says otherwise,
// EndEvent, and back to Waiting. Also the three states that no transition of a run leads to.
#pragma once

#include "battle/machine/battle_state_machine.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;

class SceneStateHandler : public BaseBattleStateHandler {
 public:
  SceneStateHandler(BaseBattleSystem& battleSystem, LevelData& levelData, BaseCoreSceneBehaviour& scene)
      : BaseBattleStateHandler(battleSystem, levelData), _scene(scene) {}

 protected:
  void PutHeroInPlace() const;

  BaseCoreSceneBehaviour& _scene;
};

// Its state data is the name of the event's view, or nothing. After a failure the machine stays here.
class StartEventStateHandler final : public SceneStateHandler {
 public:
  using SceneStateHandler::SceneStateHandler;
  void OnEnter() override;
};

class EventStateHandler final : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
};

class EndEventStateHandler final : public SceneStateHandler {
 public:
  using SceneStateHandler::SceneStateHandler;
  void OnEnter() override;

 private:
  bool _isEnding = false;
};

// Follows the battle context's `IdleState`.
class IdleStateHandler final : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
  void OnEnter() override;
};

class SelectStateHandler final : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
};

class StopRunStateHandler final : public SceneStateHandler {
 public:
  using SceneStateHandler::SceneStateHandler;
  void OnEnter() override;
};

}  // namespace bw::Game
