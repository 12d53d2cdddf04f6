// The simulator's battle machine. The turns are the game's, but a fight begins without an introduction, and its end,
// however it comes, is only told to the test-battle loop.
#pragma once

#include "battle/machine/battle_state_machine.h"

namespace bw::Game {
class BaseCoreSceneBehaviour;
}

namespace bw::Core {

class OnlyBattleSystem final : public Game::BaseBattleSystem {
 public:
  explicit OnlyBattleSystem(Game::BaseCoreSceneBehaviour& scene) : _scene(scene) {}

  void SendStata(const std::string&, const std::string&, const std::string&) override {}

  // Exactly one of these follows each change to SpawnEnemies.
  Event<> FightWon, FightLost, SpawnFailed;

 private:
  StateHandlers InitializeStateHandlers() override;

  Game::BaseCoreSceneBehaviour& _scene;
};

}  // namespace bw::Core
