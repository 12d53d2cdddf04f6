// The machine that sequences a fight or a board event: one state is current, and its handler is told when the state is
// entered, updated and left. The rules of the fight are the other systems'. The board starts things by changing the
// state and learns the outcome by watching it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "battle/machine/battle_state.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "run/scene/system.h"
#include "shell/logging/logger.h"

namespace bw::Game {

class BaseBattleSystem;
struct BattleEnemyData;
struct LevelData;

// Seconds for Delay, whether to go on for PlayerRun, a view's name for StartEvent, the enemy for SpawnEnemies.
using BattleStateData = std::variant<std::monostate, float, bool, std::string, Ptr<BattleEnemyData>>;

// A handler that has to wait starts a coroutine of its own; it goes on when the state is left, and ends with the run.
class IBattleStateHandler : public Scoped {
 public:
  virtual void HandleUpdate() {}
  virtual void OnEnter() {}
  virtual void OnExit() {}
};

// By itself, the handler of a state in which nothing happens.
class BaseBattleStateHandler : public IBattleStateHandler {
 public:
  BaseBattleStateHandler(BaseBattleSystem& battleSystem, LevelData& levelData)
      : _battleSystem(battleSystem), _levelData(levelData) {}

  void OnExit() override { _whileCurrent.Clear(); }

 protected:
  BaseBattleSystem& _battleSystem;
  LevelData& _levelData;
  // For subscriptions that end when the state is left.
  Scope _whileCurrent{GetScope()};
};

class BaseBattleSystem : public ISystem {
 public:
  using StateHandlers = std::map<Game::BattleState, std::unique_ptr<IBattleStateHandler>>;

  Game::BattleState BattleState() const { return _battleState; }
  // Where the current Delay leads.
  Game::BattleState DelayState() const { return _delayState; }
  const BattleStateData& StateData() const { return _stateData; }

  // A handler may change the state again while it is entered; that change is then announced first.
  void ChangeState(Game::BattleState newState, BattleStateData stateData = {});
  // After that many seconds of battle time.
  void ChangeStateWithDelay(Game::BattleState state, float delay);

  // Reports a moment of the fight to analytics.
  virtual void SendStata(const std::string& actionName, const std::string& str3 = {}, const std::string& str4 = {}) = 0;

  void Start() override;
  void OnUpdate() override;
  void Pause() override { _isPaused = true; }
  void UnPause() override { _isPaused = false; }
  // Leaves the current state and calls off whatever the handlers wait for.
  void Dispose() override;

  Event<Game::BattleState> StateChanged;

 protected:
  virtual StateHandlers InitializeStateHandlers() = 0;

 private:
  Core::TypedLogger<BaseBattleSystem> _logger;
  StateHandlers _stateHandlers;
  IBattleStateHandler* _currentStateHandler = nullptr;
  BattleStateData _stateData;
  Game::BattleState _delayState = Game::BattleState::Delay;
  Game::BattleState _battleState = Game::BattleState::None;
  bool _isPaused = false;
};

// Counts battle time, then enters the machine's `DelayState`.
class DelayBattleStateHandler : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
  void OnEnter() override;
  void HandleUpdate() override;

 private:
  float _delayTimer = 0;
  float _delay = 0;
};

// The machine rests here between fights and events.
class WaitingBattleStateHandler : public BaseBattleStateHandler {
 public:
  using BaseBattleStateHandler::BaseBattleStateHandler;
};

}  // namespace bw::Game
