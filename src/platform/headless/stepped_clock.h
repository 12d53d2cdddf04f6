// Clocks that stand still until they are moved, and begin at the same moment every time.
#pragma once

#include <atomic>
#include <cmath>

#include "engine/platform/clock.h"

namespace bw {

class SteppedClock final : public IClock {
 public:
  // Monday 2 March 2026, 09:00 UTC: far from any daily or weekly turn.
  static constexpr int64_t DefaultStart = 1'772'442'000'000;

  explicit SteppedClock(int64_t unixMilliseconds = DefaultStart) : _start(unixMilliseconds) {}

  int64_t UnixMilliseconds() const override { return _start + MonotonicMilliseconds(); }
  int64_t MonotonicMilliseconds() const override { return _microseconds / 1000; }
  int UtcOffsetSeconds() const override { return 0; }

  // Lets time pass. Going backwards is the player setting the wall clock: the monotonic one stays.
  void Advance(double seconds) {
    if (seconds >= 0) {
      _microseconds += std::llround(seconds * 1e6);
    } else {
      _start += std::llround(seconds * 1e3);
    }
  }

 private:
  std::atomic<int64_t> _start, _microseconds = 0;
};

}  // namespace bw
