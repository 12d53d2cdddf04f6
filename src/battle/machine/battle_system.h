// The battle machine of a run: all of its states, and its reports to analytics.
#pragma once

#include "battle/machine/battle_state_machine.h"
#include "engine/core/inject.h"

namespace bw::Core {
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {

class BaseCoreSceneBehaviour;
class DiceController;

class BattleSystem final : public BaseBattleSystem {
 public:
  explicit BattleSystem(BaseCoreSceneBehaviour& scene) : _coreBehaviour(scene) {}

  void SendStata(const std::string& actionName, const std::string& str3 = {}, const std::string& str4 = {}) override;

 private:
  StateHandlers InitializeStateHandlers() override;

  BaseCoreSceneBehaviour& _coreBehaviour;
  Inject<Core::StatisticActionsController> _actionsController;
  Inject<Core::IUserController> _userController;
  LazyInject<DiceController> _diceController;
};

// The handlers of every state of a fight, from the spawn to the win or the loss.
BaseBattleSystem::StateHandlers MakeFightStates(BaseBattleSystem& machine, BaseCoreSceneBehaviour& scene);

}  // namespace bw::Game
