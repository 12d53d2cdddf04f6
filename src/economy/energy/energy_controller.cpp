#include "economy/energy/energy_controller.h"

#include <algorithm>
#include <limits>

#include "economy/rewards/reward_controller.h"
#include "engine/async/wait.h"
#include "engine/core/math.h"
#include "net/time/server_controller.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

Core::CurrencyData EnergyAmount(std::int64_t value) { return {Core::CurrencyData::Types::Energy, value}; }

}  // namespace

void EnergyController::OnInit() {
  _initialized = true;
  BringTickBack();
  const std::int64_t absence = Elapsed();
  const std::int64_t restored = RestoreEnergyByTime();
  _logger.Log("Calculating energy restore from the last app start. Time diff is {} seconds, restored {}", absence,
              restored);
  CountDown();
}

Task<> EnergyController::CountDown() {
  while (true) {
    co_await NextFrame();
    BringTickBack();
    const int seconds = CalculateSecondsToNextTick();
    _secondsToNextRegen.Set(seconds);
    if (seconds == 0) RestoreEnergyByTime();
  }
}

void EnergyController::FocusChanged(bool hasFocus) {
  if (_initialized && hasFocus) RestoreEnergyByTime();
}

bool EnergyController::HaveEnoughEnergyForPlay() {
  return _userController->User().UserCurrencyData->EnoughMoney(EnergyAmount(Model().StartGameEnergyPrice), true);
}

bool EnergyController::TrySpendPlayEnergy() {
  return TrySpendEnergy(Model().StartGameEnergyPrice, "StartGameEnergy", RewardSource::ENERGY_SPEND);
}

bool EnergyController::TrySpendEnergy(int value, const std::string& target, RewardSource source) {
  auto& wallet = *_userController->User().UserCurrencyData;
  if (!wallet.EnoughMoney(EnergyAmount(value), true)) return false;

  // Time spent at the maximum earns nothing: the next unit is a full period away.
  if (IsFull()) LastTick() = Now();
  wallet.SpendMoney(EnergyAmount(value), target, 0, source, false);
  _userController->SaveUserData();
  return true;
}

void EnergyController::AddEnergyWithRewardWindow(int value) {
  if (value == 0) return;
  // Shown at once: queued behind the window that starts a run, it would come up over that run.
  _rewardController->ApplyRewardWithWindow(RewardModel(Make<EnergyReward>(value)), RewardSource::ENERGY_SHOP);
}

int EnergyController::CalculateEnergyRegen() const {
  const int period = Model().EnergyRegenPeriodInSeconds;
  if (period == 0) return 0;
  return static_cast<int>(
      std::clamp<std::int64_t>(Elapsed() / period, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int EnergyController::CalculateSecondsToNextTick() const {
  if (IsFull()) return 0;
  const std::int64_t elapsed = std::max<std::int64_t>(Elapsed(), 0);
  return static_cast<int>(std::max<std::int64_t>(Model().EnergyRegenPeriodInSeconds - elapsed, 0));
}

std::int64_t EnergyController::RestoreEnergyValue(std::int64_t value) {
  const std::int64_t energy = Energy();
  value = std::min(value, Model().EnergyMaximum - energy);
  if (value <= 0) return 0;

  _logger.Log("Restoring energy value from {} to {}", energy, energy + value);
  // Whole periods only, so that the begun one carries over. It moves first because a listener of the wallet may save.
  LastTick() += value * Model().EnergyRegenPeriodInSeconds;
  _userController->User().UserCurrencyData->Add(EnergyAmount(value), "energy_restore", RewardSource::ENERGY_RESTORE,
                                                "");
  return value;
}

std::int64_t EnergyController::RestoreEnergyByTime() {
  return IsFull() ? 0 : RestoreEnergyValue(CalculateEnergyRegen());
}

const EnergyModel& EnergyController::Model() const { return *_configsController->SystemModel().EnergyModel; }

std::int64_t& EnergyController::LastTick() const { return _userController->User().EnergyData->LastEnergyTick; }

// A tick at the bottom of its range, as damage may leave, lies longer ago than the difference can hold: it stops there.
std::int64_t EnergyController::Elapsed() const { return SubtractSaturated(Now(), LastTick()); }

// A clock set back leaves the last tick ahead of it, and the energy waits for the tick so that the same time never
// earns twice. A tick further ahead than a clock is set back came from one far wrong (a year set wrongly, a device
// reset to its first date) and would hold the energy back as long: it is counted from now instead.
void EnergyController::BringTickBack() {
  const std::int64_t tick = LastTick();
  if (Core::TimeUtility::BringBack(LastTick(), Now(), Core::TimeUtility::ClockSetBackAllowedSeconds))
    _logger.LogWarn("The last energy tick {0} lies far ahead of the clock, and is counted from now", tick);
}

std::int64_t EnergyController::Now() const { return _serverController->GetServerTimeInSeconds().LocalTime; }

std::int64_t EnergyController::Energy() const {
  return _userController->User().UserCurrencyData->GetValue(Core::CurrencyData::Types::Energy);
}

}  // namespace bw::Game
