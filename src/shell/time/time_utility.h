// Units of time, and how countdowns and dates are written. Divisions truncate.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace bw::Core::TimeUtility {

inline constexpr int HoursInDay = 24;
inline constexpr int MinutesInHour = 60;
inline constexpr int SecondsInMinute = 60;
inline constexpr int MillisecondsInSecond = 1000;
inline constexpr int MinutesInDay = MinutesInHour * HoursInDay;
inline constexpr int64_t SecondsInHour = int64_t{SecondsInMinute} * MinutesInHour;
inline constexpr int64_t SecondsInDay = SecondsInHour * HoursInDay;
inline constexpr int64_t MillisecondsInMinute = int64_t{MillisecondsInSecond} * SecondsInMinute;
inline constexpr int64_t MillisecondsInHour = MillisecondsInMinute * MinutesInHour;
inline constexpr int64_t MillisecondsInDay = MillisecondsInHour * HoursInDay;
inline constexpr std::string_view TimerDelimiter = ":";

constexpr int64_t ConvertMinutesToMilliseconds(int64_t minutes) { return minutes * MillisecondsInMinute; }
constexpr int64_t ConvertMinutesToSeconds(int minutes) { return int64_t{minutes} * SecondsInMinute; }
constexpr int64_t ConvertMillisecondsToMinutes(int64_t milliseconds) { return milliseconds / MillisecondsInMinute; }
constexpr float ConvertMillisecondsToHours(int64_t milliseconds) {
  return static_cast<float>(milliseconds) / MillisecondsInMinute / MinutesInHour;
}
// Whole hours.
constexpr int FormatMillisecondsToHours(int64_t milliseconds) {
  return static_cast<int>(milliseconds / MillisecondsInHour);
}

// The number of the day that `userTime` (Unix milliseconds) falls in, when days begin at that hour, UTC.
constexpr int GetCurrentDay(int64_t userTime, int atHour) {
  return static_cast<int>((userTime - atHour * MillisecondsInHour) / MillisecondsInDay);
}
// Despite its name, the seconds since midnight of a date and time that is given in seconds since 1970.
constexpr int64_t GetTotalMilliseconds(int64_t dateTime) {
  return (dateTime % SecondsInDay + SecondsInDay) % SecondsInDay;
}

// A stored time may lie ahead of the clock that reads it by as much as that clock drifts or is set back, and then it
// still holds. Further ahead, it came from a clock that was far wrong and would hold back what waits for it until that
// time: it is brought back to `now`, the latest that it could be by a right clock. True when it was.
// How far the device's clock may have been set back, as by a day or to a wrong time zone, since it stored a time that
// is still believed as it stands: what waits for that time waits on, so that the same hours never count twice.
inline constexpr int64_t ClockSetBackAllowedSeconds = 2 * SecondsInDay;
template <class Stamp>
constexpr bool BringBack(Stamp& stamp, int64_t now, int64_t allowedAhead) {
  if (stamp <= now + allowedAhead) return false;
  stamp = static_cast<Stamp>(now);
  return true;
}

// The end of a period that the player paid for or earned, as a clock reads it. Ahead of `now` by more than its length
// and a clock set back, it came from a clock far wrong, this one or the one that stored it, and no right clock gives
// more than the length: while the clock reads it so, the period ends a length from now. Only the reading changes:
// the stored end is kept, so that what was paid for stands once the clock is right again.
constexpr int64_t ReadPaidEnd(int64_t storedEnd, int64_t now, int64_t length, int64_t allowedAhead) {
  const int64_t lengthFromNow = AddSaturated(now, std::max<int64_t>(length, 0));
  return storedEnd > AddSaturated(lengthFromNow, allowedAhead) ? lengthFromNow : storedEnd;
}

// "01:02:03". Hours do not wrap, and a countdown that has run out stays at zero.
std::string FormatMillisecondsToHoursMinSec(int64_t milliseconds);
// "2031.07.09 18:05" in the device's time zone. Despite its name, it takes Unix seconds.
std::string FormatMillisecondsToDayTime(int64_t seconds);
// By the device's clock.
int64_t GetUnixTimeSeconds();

}  // namespace bw::Core::TimeUtility
