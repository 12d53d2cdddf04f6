/*
 * Switches between state handlers and passes updates to the current one. A change runs in a fixed
 * order: leave the old handler, store the new handler, data and state, enter, then announce. Start
 * has to run first, since it fills the handler map and ties the handlers' scopes to the machine.
 */
#include "battle/machine/battle_state_machine.h"

#include "run/level/level_data.h"

namespace bw::Game {

void BaseBattleSystem::Start() {
  _stateHandlers = InitializeStateHandlers();
  for (const auto& [state, handler] : _stateHandlers) handler->GetScope().NestIn(*this);
  ChangeState(BattleState::Waiting);
}

void BaseBattleSystem::ChangeState(Game::BattleState newState, BattleStateData stateData) {
  if (GetScope().Ended()) return;
  _logger.Log("Change Battle state: {0}", newState);
  if (_currentStateHandler) _currentStateHandler->OnExit();

  const auto handler = _stateHandlers.find(newState);
  // A state without a handler is legal: nothing is entered or updated until the next change.
  _currentStateHandler = handler == _stateHandlers.end() ? nullptr : handler->second.get();
  // Stored before OnEnter, because handlers read their data there.
  _stateData = std::move(stateData);
  _battleState = newState;
  if (_currentStateHandler) _currentStateHandler->OnEnter();
  StateChanged(newState);
}

void BaseBattleSystem::ChangeStateWithDelay(Game::BattleState state, float delay) {
  _delayState = state;
  ChangeState(BattleState::Delay, delay);
}

void BaseBattleSystem::OnUpdate() {
  if (!_isPaused && _currentStateHandler) _currentStateHandler->HandleUpdate();
}

void BaseBattleSystem::Dispose() {
  // Cleared before OnExit runs, so the handler is not left a second time.
  if (IBattleStateHandler* handler = std::exchange(_currentStateHandler, nullptr)) handler->OnExit();
  ISystem::Dispose();
}

void DelayBattleStateHandler::OnEnter() {
  _delayTimer = 0;
  _delay = std::get<float>(_battleSystem.StateData());
}

void DelayBattleStateHandler::HandleUpdate() {
  _delayTimer += _levelData.TimeConfig.GetTimeDelta();
  // The comparison is strict, so even a delay of 0 waits for an update in which battle time moves.
  if (_delayTimer > _delay) _battleSystem.ChangeState(_battleSystem.DelayState());
}

}  // namespace bw::Game
