/*
 * Writes durations and dates as text and reads the current time, taking both the time and the zone
 * offset from IClock.
 */
#include "shell/time/time_utility.h"

#include <fmt/chrono.h>

#include "engine/core/format.h"
#include "engine/core/inject.h"
#include "engine/platform/clock.h"

namespace bw::Core::TimeUtility {

std::string FormatMillisecondsToHoursMinSec(int64_t milliseconds) {
  // Part seconds are dropped: 3,723,999 ms gives 3723 s, which splits into 1 h, 62 % 60 = 2 min
  // and 3723 % 60 = 3 s.
  const int64_t seconds = std::max<int64_t>(milliseconds, 0) / MillisecondsInSecond;
  return Format("{0:00}{1}{2:00}{3}{4:00}", seconds / SecondsInHour, TimerDelimiter,
                seconds / SecondsInMinute % MinutesInHour, TimerDelimiter, seconds % SecondsInMinute);
}

std::string FormatMillisecondsToDayTime(int64_t seconds) {
  // The offset is added first and the sum is formatted as UTC, so the zone is the clock's and is
  // not applied twice.
  return fmt::format("{:%Y.%m.%d %H:%M}", fmt::gmtime(seconds + Resolve<IClock>().UtcOffsetSeconds()));
}

int64_t GetUnixTimeSeconds() { return Resolve<IClock>().UnixSeconds(); }

}  // namespace bw::Core::TimeUtility
