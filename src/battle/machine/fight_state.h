// The base of the states that make up a fight: each knows its scene, and the questions they all ask.
#pragma once

#include "abilities/characters/character_controller.h"
#include "battle/machine/battle_state_machine.h"

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class FightStateHandler : public BaseBattleStateHandler {
 public:
  FightStateHandler(BaseBattleSystem& battleSystem, BaseCoreSceneBehaviour& scene);

 protected:
  CoreCharacterController& Hero() const;
  Ptr<IBaseCharacterController> TurnCharacter() const;
  bool HeroIsDown() const { return Hero().GetStatValue(StatName::CurrentHealth) <= 0; }
  bool AnyEnemyLives() const;
  // Ends the turn and lets the hero's fate be decided.
  void CheckDeath();

  BaseCoreSceneBehaviour& _scene;
  LazyInject<UI::ViewManager> _viewManager;
};

}  // namespace bw::Game
