// The states that end a fight. The board reads Waiting as a won fight, Win as a won boss fight and BattleOver as a
// loss.
#pragma once

#include "battle/machine/fight_state.h"

namespace bw::Game {

class IReviveOffer;
struct BattleEnemyModel;

// The hero is down: a free revive if there is one, else the offer of one for an ad, else defeat.
class BattleCheckDeathStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;

 private:
  void OfferRevive();
  Task<> FightOnAfter(Task<> revival);

  LazyInject<IReviveOffer> _reviveWindow;
};

class BattleAllEnemiesDefeatedStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;

 private:
  void ReturnToBoard();
  void OfferCards(const BattleEnemyModel& miniBoss);
  void WinRun();
};

class WinStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;
};

class BattleOverBattleStateHandler final : public FightStateHandler {
 public:
  using FightStateHandler::FightStateHandler;
  void OnEnter() override;
};

}  // namespace bw::Game
