/*
 * Replaces the states in which a simulated fight differs from the game's, and keeps the rest of
 * the turn order. A fight enters through SpawnEnemies with the enemy as state data, goes on to
 * PlayerRun, and ends in a won or lost state that cleans up and raises one event. After each end
 * the machine rests in Waiting until it is sent to SpawnEnemies again.
 */
#include "devtools/simulator/only_battle_system.h"

#include "abilities/characters/character_statuses.h"
#include "abilities/runtime/abilities_system.h"
#include "battle/machine/battle_system.h"
#include "battle/machine/turn_states.h"
#include "battle/systems/enemies_spawn_system.h"
#include "engine/async/wait.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Core {
namespace {

using namespace Game;

class SimulatorStateHandler : public TurnStateHandler {
 public:
  // Keeps the machine under its own type as well, since the events for the loop are declared in
  // OnlyBattleSystem.
  SimulatorStateHandler(OnlyBattleSystem& machine, BaseCoreSceneBehaviour& scene)
      : TurnStateHandler(machine, scene), _machine(machine) {}

 protected:
  // Also after a loss, or the buffs of one fight would run on in the next.
  void EndFight() {
    _levelData.BattleContext.BattleCompleted();
    Hero().ResetAfterRound();
    _machine.ChangeState(BattleState::Waiting);
    Hero().ChangeState(CharacterState::WaitNextWave);
  }

  OnlyBattleSystem& _machine;
};

class BattleSpawnEnemies final : public SimulatorStateHandler {
 public:
  using SimulatorStateHandler::SimulatorStateHandler;
  // The state data must hold a BattleEnemyData here, or std::get throws. Spawn is not awaited: the
  // state is entered at once and the enemy follows a frame later.
  void OnEnter() override { Spawn(std::get<Ptr<BattleEnemyData>>(_machine.StateData())); }

 private:
  // The pointer is taken by value, so the enemy outlives the wait even if the state data changes.
  Task<> Spawn(Ptr<BattleEnemyData> enemy) {
    _scene.MoveBattleBackground();
    co_await NextFrame();
    try {
      _scene.RequireSystem<EnemiesSpawnSystem>().SpawnEnemies(*enemy)->ChangeState(CharacterState::Wait);
    } catch (const std::exception& error) {
      Log::Error(Format("Cant spawn {0}: {1}", enemy->EnemyModel->Id, error.what()));
      // Back to Waiting before the event, so that a listener may start the next fight from within
      // it.
      _machine.ChangeState(BattleState::Waiting);
      co_return _machine.SpawnFailed();
    }
    // Fills in the enemy before the state changes below, so what they set off finds it in the
    // context.
    Announce(enemy->EnemyModel);
    _scene.ShowCorePanel(true, true);
    _scene.ChangeState(CoreState::Battle);
    _machine.ChangeState(BattleState::PlayerRun, true);
  }

  void Announce(const Ptr<BattleEnemyModel>& model) {
    _levelData.BattleContext.EnemyType = model->BattleType;
    _levelData.BattleContext.EnemyModel = model;
    // The rewards are added to what the record already holds, not set anew.
    _levelData.LevelState.ExpBattleReward += model->Exp;
    _levelData.LevelState.MoneyBattleReward += model->Gold;
  }
};

class BattlePlayerTurnBattleStateHandler final : public SimulatorStateHandler {
 public:
  using SimulatorStateHandler::SimulatorStateHandler;

  void OnEnter() override {
    _levelData.BattleContext.RoundStarted();
    Hero().Data().NeedCheckMulti = true;
    Hero().ChangeState(CharacterState::TurnStart);
    // Must come before the check below: a hero who cannot move goes straight to TurnEnd, and the
    // end of his turn would otherwise go unheard.
    AtTurnEnd(Hero(), [this] { OnTurnEnd(); });
    if (Hero().StatusController().CantMove()) return Hero().ChangeState(CharacterState::TurnEnd);
    // Set before UseAbilities is entered, so the abilities know which state to lead on to when
    // they are done.
    _scene.RequireSystem<AbilitiesSystem>().SetNextState(CharacterState::WaitTurn);
    Hero().ChangeState(CharacterState::UseAbilities);
  }

 private:
  void OnTurnEnd() {
    // Back to the first enemy, for the turns that follow the hero's.
    _levelData.EnemiesManager.EnemyIndex = 0;
    _machine.ChangeState(AnyEnemyLives() ? BattleState::EndCheckSkills : BattleState::AllEnemiesDefeated);
  }
};

class OnlyBattleWonStateHandler final : public SimulatorStateHandler {
 public:
  using SimulatorStateHandler::SimulatorStateHandler;

  void OnEnter() override {
    // Comes before the event. If FightWon were raised first and its listener started the next
    // fight at once, EndFight would then throw that fight back to Waiting.
    EndFight();
    _machine.FightWon();
  }
};

// The hero is down, and nothing revives him here; or the rounds have run out.
class OnlyBattleBattleOverBattleStateHandler final : public SimulatorStateHandler {
 public:
  using SimulatorStateHandler::SimulatorStateHandler;

  void OnEnter() override {
    EndFight();
    _machine.FightLost();
  }
};

}  // namespace

// Starts from the game's fight states and overwrites five of them; a state not named here behaves
// as in the game. DeathCheck and BattleOver share a handler class, so both report a loss, but each
// has an object of its own.
BaseBattleSystem::StateHandlers OnlyBattleSystem::InitializeStateHandlers() {
  using enum Game::BattleState;
  StateHandlers states = MakeFightStates(*this, _scene);
  states[SpawnEnemies] = std::make_unique<BattleSpawnEnemies>(*this, _scene);
  states[PlayerTurn] = std::make_unique<BattlePlayerTurnBattleStateHandler>(*this, _scene);
  states[AllEnemiesDefeated] = std::make_unique<OnlyBattleWonStateHandler>(*this, _scene);
  states[DeathCheck] = std::make_unique<OnlyBattleBattleOverBattleStateHandler>(*this, _scene);
  states[BattleOver] = std::make_unique<OnlyBattleBattleOverBattleStateHandler>(*this, _scene);
  return states;
}

}  // namespace bw::Core
