// The device's clocks. Any thread may read them.
#pragma once

#include <cstdint>

namespace bw {

class IClock {
 public:
  virtual ~IClock() = default;

  // Since the Unix epoch, UTC. The player can set this clock, also backwards.
  virtual int64_t UnixMilliseconds() const = 0;
  // Since some moment in the past; it only ever goes forward.
  virtual int64_t MonotonicMilliseconds() const = 0;
  // What local time is ahead of UTC, daylight saving not counted.
  virtual int UtcOffsetSeconds() const = 0;
  // The same without daylight saving.
  virtual int StandardUtcOffsetSeconds() const { return UtcOffsetSeconds(); }

  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

}  // namespace bw
