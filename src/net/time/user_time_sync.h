// The clocks that features read, and the saved record of the time zone that the daily refreshes follow.
#pragma once

#include <cstdint>

#include "engine/json/record.h"

namespace bw::Core {

// Unix times, in the unit of the call that returned them.
struct UserTimeSync {
  std::int64_t ServerTime = 0;
  std::int64_t ServerLocalTime = 0;  // shifted by the accepted time zone
  std::int64_t LocalTime = 0;        // the device's own UTC clock
  bool IsSync = false;               // the last clock update succeeded
};

struct UserTimeZoneCheck {
  // No time zone lies further than fourteen hours from UTC; a damaged offset beyond that would shift every daily time.
  static constexpr std::int64_t MostOffset = 14 * 3600 * 1000;
  using OffsetRange = InRange<-MostOffset, MostOffset>;

  std::int64_t TimeZone = 0;       // whole hours, in milliseconds
  std::int64_t TimeCheckMark = 0;  // server time, in milliseconds

  BW_RECORD(With<OffsetRange>("TimeZone", TimeZone), TimeCheckMark);
};

}  // namespace bw::Core
