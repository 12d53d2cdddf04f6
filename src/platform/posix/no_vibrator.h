// The vibrator of a machine that has none.
#pragma once

#include "engine/platform/device.h"

namespace bw {

class NoVibrator final : public IVibrator {
 public:
  bool HasVibrator() const override { return false; }
  void Vibrate(int64_t) override {}
  void Vibrate(std::span<const int64_t>, int) override {}
  void Cancel() override {}
};

}  // namespace bw
