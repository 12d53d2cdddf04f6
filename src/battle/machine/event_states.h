// The states in which the battle machine stages a board event: StartEvent, Event until the board says otherwise,
// EndEvent, and back to Waiting. Also the three states that no transition of a run leads to.
#pragma once

#include "battle/machine/fight_state.h"

namespace bw::Game {

// Its state data is the name of the event's view, or nothing. After a failure the machine stays here.
class StartEventStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;
};

class EventStateHandler final : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
};

class EndEventStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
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

class StopRunStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;
};

}  // namespace bw::Game
