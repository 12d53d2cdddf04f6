// Applies and shows the heals of the run's queue, negative ones too. It also gives the hero full health to start with.
#pragma once

#include "engine/async/task.h"
#include "run/scene/system.h"

namespace bw::Game {

class IBaseCharacterController;
struct HealData;
struct LevelData;

class CharacterHealthSystem final : public ISystem {
 public:
  explicit CharacterHealthSystem(LevelData& levelData);
  void Dispose() override;

  // By that many points. Health ends whole, between 1 and the maximum.
  static void Heal(float healValue, IBaseCharacterController& target);

 private:
  void OnHeal(const HealData& heal);
  Task<> Show(HealData heal, float amount);

  LevelData& _levelData;
};

}  // namespace bw::Game
