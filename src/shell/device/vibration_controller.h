// Haptic feedback, as far as the device has a vibrator and the player wants it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw {
class IVibrator;
}

namespace bw::Core {

class IUserController;

// What the caller means. The pulse is the same for each of them.
enum class VibrationEffect {
  DEFAULT_AMPLITUDE = -1,
  EFFECT_CLICK,
  EFFECT_DOUBLE_CLICK,
  EFFECT_TICK,
  EFFECT_HEAVY_CLICK = 5,
  SHORT_VIBRATION,
  MEDIUM_VIBRATION,
  LONG_VIBRATION,
  VERY_SHORT_VIBRATION,
  MATCH3_SHORT,
  MATCH3_MEDIUM,
  MATCH3_LONG,
};

class IVibrationController {
 public:
  virtual ~IVibrationController() = default;
  // One short pulse. A request during a pulse is dropped.
  virtual void VibrateEffect(VibrationEffect effect) = 0;
};

class VibrationController final : public BaseController, public IVibrationController, public ITickable {
 public:
  VibrationController();
  void OnInit() override;
  void Tick() override;

  void VibrateEffect(VibrationEffect effect) override;
  void Vibrate();

  // These go straight to the vibrator, pulse or no pulse.
  void Vibrate(int64_t milliseconds);
  void Vibrate(std::span<const int64_t> pattern, int repeat);
  void Cancel();

  bool HasVibrator() const { return _hasVibrator; }
  bool CanVibrate() const { return _hasVibrator && _vibrationEnabled; }
  void ChangeVibrationEnabled(bool enabled) { _vibrationEnabled = enabled; }

 private:
  Inject<IVibrator> _vibrator;
  Inject<IUserController> _userController;
  TypedLogger<VibrationController> _logger;

  bool _hasVibrator = false;
  bool _vibrationEnabled = false;
  // How long the running pulse has lasted, in scaled seconds.
  std::optional<float> _pulseTime;
};

}  // namespace bw::Core
