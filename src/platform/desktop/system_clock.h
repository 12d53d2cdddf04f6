// The machine's own clocks.
#pragma once

#include <ctime>

#include "engine/platform/clock.h"

namespace bw {

class SystemClock final : public IClock {
 public:
  int64_t UnixMilliseconds() const override { return Read(CLOCK_REALTIME); }
  // This one goes on while the machine sleeps, as the time on the server does.
  int64_t MonotonicMilliseconds() const override { return Read(CLOCK_BOOTTIME); }

  int UtcOffsetSeconds() const override {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
  }

  int StandardUtcOffsetSeconds() const override {
    tzset();
    return -static_cast<int>(timezone);
  }

 private:
  static int64_t Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
  }
};

}  // namespace bw
