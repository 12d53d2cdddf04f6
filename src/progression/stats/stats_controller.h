// Composes the hero's final stats: the saved base, then rank upgrades, then the levels of the equipped items, then
// their rarity bonuses one after another.
#pragma once

#include "engine/core/inject.h"
#include "progression/stats/power_modifiers.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {

class EquipController;
class UpgradesController;

class StatsController : public Core::BaseController {
 public:
  void OnInit() override;

  // Every stat, for the home screen. Rebuilt only after an upgrade or a change of equipment.
  const StatValues& GetAllStatsValues(const StatTable& stats);

  // For a run: raises the given properties themselves, so pass a copy of the saved ones. Adds no stat they lack.
  StatTable GetAllStats(const StatTable& stats) const;

  // Of the stats as GetAllStatsValues last built them.
  float GetPower() const;

 private:
  void AddPurchases(StatValues& stats) const;
  void UpdateStatsString();

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<UpgradesController> _upgradesController;
  Inject<EquipController> _equipController;
  StatValues _cachedStats;
  bool _statsChanged = true;
};

}  // namespace bw::Game
