// Show how the target of a hit reacts. The counter-attack itself is a turn in the fight's queue.
#pragma once

#include "abilities/characters/character_controller.h"
#include "run/scene/system.h"

namespace bw::Game {

// The hero ducks; an enemy hops away and back.
class EvadeSystem final : public ISystem {
 public:
  explicit EvadeSystem(LevelData& levelData);

 private:
  void Evade(const Ptr<IBaseCharacterController>& character);
  Task<> Hop(Ref<Node> figure);

  LevelData& _levelData;
  Task<> _hop;
};

// The hero blocks; an enemy shows nothing.
class CounterAttackSystem final : public ISystem {
 public:
  explicit CounterAttackSystem(LevelData& levelData);
};

}  // namespace bw::Game
