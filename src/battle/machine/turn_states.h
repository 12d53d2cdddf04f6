// The states of one turn: abilities, the attack, abilities again, and a rage attack if the meter is full. Each puts
// the turn character into a state and waits for the system that answers it to hand the character back.
#pragma once

#include "battle/machine/fight_state.h"

namespace bw::Game {

class TurnStateHandler : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;

 protected:
  // Lets the turn character use the abilities it has queued, then calls `next`.
  void UseAbilitiesThen(std::function<void()> next);
  // Lets it do what its statuses allow: abilities and then its attack, the attack alone, or nothing.
  void Act(IBaseCharacterController& character);
  void AtTurnEnd(IBaseCharacterController& character, std::function<void()> next);
};

class CheckSkillsBattleHandlerState final : public TurnStateHandler {
 public:
  using TurnStateHandler::TurnStateHandler;
  void OnEnter() override;
};

class PlayerTurnBattleStateHandler final : public TurnStateHandler {
 public:
  using TurnStateHandler::TurnStateHandler;
  void OnEnter() override;

 private:
  void OnTurnEnd();
};

class EnemyTurnBattleStateHandler final : public TurnStateHandler {
 public:
  using TurnStateHandler::TurnStateHandler;
  void OnEnter() override;

 private:
  void OnTurnEnd();
};

class EndCheckSkillsBattleHandlerState final : public TurnStateHandler {
 public:
  using TurnStateHandler::TurnStateHandler;
  void OnEnter() override;
};

class RageBattleHandlerState final : public TurnStateHandler {
 public:
  using TurnStateHandler::TurnStateHandler;
  void OnEnter() override;

 private:
  bool Rages(const IBaseCharacterController& character) const;
  void OnRageEnd();
};

}  // namespace bw::Game
