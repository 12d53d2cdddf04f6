// The states that bring a fight from the board to its first turn, and then choose, turn after turn, who acts.
#pragma once

#include "battle/machine/fight_state.h"

namespace bw::Game {

struct BattleQueueData;

// Puts the enemy on the stage and the stage on the screen. Mini-bosses and bosses get an introduction.
class SpawnEnemiesStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override { Spawn(); }

 private:
  Task<> Spawn();
  Task<> ShowFightWindow(Ptr<EnemyCharacterController> enemy);
  void ShowStage(const EnemyCharacterController& enemy);
};

// A breath before the fight.
class PlayerRunStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;
};

// Lines up the turns and announces the fight.
class BattleStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override { Begin(); }

 private:
  Task<> Begin();
  void CreateFightQueue();
};

// Takes the next turn from the queue and counts the rounds. A fight that reaches the round limit is lost.
class BattleSelectTurnCharacterState final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;

 private:
  void EndLastTurn();
  void GiveHeroTheLastWord();
  void BeginTurn(const Ptr<BattleQueueData>& turn);

  Core::TypedLogger<BaseBattleSystem> _logger;
};

}  // namespace bw::Game
