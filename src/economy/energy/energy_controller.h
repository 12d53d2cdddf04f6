// Energy pays for runs. It grows back one unit a period up to a maximum, by the device's clock, also while the game
// is closed. Rewards may lift it above the maximum; a clock set backwards takes nothing away.
#pragma once

#include <cstdint>
#include <string>

#include "economy/energy/energy_records.h"
#include "economy/rewards/reward_enums.h"
#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/observable.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IServerController;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {

class RewardController;

class EnergyController : public Core::BaseController {
 public:
  void OnInit() override;
  void FocusChanged(bool hasFocus);
  void PauseChanged(bool pause) { FocusChanged(!pause); }

  Observable<int>& SecondsToNextRegen() { return _secondsToNextRegen; }  // 0 while full

  // All three count as the player's own action: the wallet reports a shortage.
  bool HaveEnoughEnergyForPlay();
  bool TrySpendPlayEnergy();
  bool TrySpendEnergy(int value, const std::string& target, RewardSource source);

  void AddEnergyWithRewardWindow(int value);

  int CalculateEnergyRegen() const;  // whole periods since the last tick
  int CalculateSecondsToNextTick() const;
  std::int64_t RestoreEnergyValue(std::int64_t value);  // both return the units added
  std::int64_t RestoreEnergyByTime();

 private:
  Task<> CountDown();
  const EnergyModel& Model() const;
  std::int64_t& LastTick() const;
  std::int64_t Elapsed() const;  // seconds since the last tick
  void BringTickBack();
  std::int64_t Now() const;
  std::int64_t Energy() const;
  bool IsFull() const { return Energy() >= Model().EnergyMaximum; }

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IServerController> _serverController;
  Inject<RewardController> _rewardController;
  Core::TypedLogger<EnergyController> _logger;
  Observable<int> _secondsToNextRegen{0};
  bool _initialized = false;
};

}  // namespace bw::Game
