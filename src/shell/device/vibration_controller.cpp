/*
 * Passes vibration requests to the device and drops effects that come while a pulse runs.
 * Vibrate() leads to VibrateEffect(), which starts the pulse's clock and calls the timed overload;
 * Tick() advances that clock and clears it.
 */
#include "shell/device/vibration_controller.h"

#include "engine/async/loop.h"
#include "engine/platform/device.h"
#include "state/player/user_controller.h"

namespace bw::Core {
namespace {

constexpr int64_t PulseMilliseconds = 35;
constexpr float PulseSeconds = PulseMilliseconds / 1000.f;

}  // namespace

// Relies on the vibrator being declared before the flag, since members are initialized in that
// order.
VibrationController::VibrationController() : _hasVibrator(_vibrator && _vibrator->HasVibrator()) {
  _logger.Log("VIBRATION HAS: {0}", _hasVibrator);
}

void VibrationController::OnInit() {
  UserData& user = _userController->User();
  // The current setting is read here, because the subscription reports later changes.
  _vibrationEnabled = user.IsActiveVibration();
  user.VibrationEnableChange.Subscribe(*this, &VibrationController::ChangeVibrationEnabled);
  _pulseTime.reset();
}

void VibrationController::Tick() {
  // At 16 ms a frame the third tick reaches 48 ms, passes 35 and lets the next effect in.
  if (_pulseTime && (*_pulseTime += Time::Delta()) > PulseSeconds) _pulseTime.reset();
}

void VibrationController::VibrateEffect(VibrationEffect) {
  if (_pulseTime || !_hasVibrator) return;
  _pulseTime = 0;
  // The player's setting is checked in this call, so with vibration off the pulse is timed but not
  // felt.
  Vibrate(PulseMilliseconds);
}

void VibrationController::Vibrate() {
  if (CanVibrate()) VibrateEffect(VibrationEffect::DEFAULT_AMPLITUDE);
}

void VibrationController::Vibrate(int64_t milliseconds) {
  if (CanVibrate()) _vibrator->Vibrate(milliseconds);
}

void VibrationController::Vibrate(std::span<const int64_t> pattern, int repeat) {
  if (CanVibrate()) _vibrator->Vibrate(pattern, repeat);
}

void VibrationController::Cancel() {
  if (CanVibrate()) _vibrator->Cancel();
}

}  // namespace bw::Core
