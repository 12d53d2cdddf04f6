// Keeps the server clock fresh, and decides which time zone the daily refreshes follow. The first zone ever seen is
// accepted at once; a new one only after five days, so that changing the device's zone brings no refresh forward.
#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/inject.h"

namespace bw {
class IClock;
}

namespace bw::Core {

class IServerController;
class IUserController;

class TimeSyncController final : public Scoped {
 public:
  TimeSyncController(Scope& scope, IServerController& serverController);

  // Updates the clock now, which is when the task ends; then five minutes after each success and nine seconds after
  // each failure.
  Task<> Restart();
  // The time-zone rule; for after a successful update.
  void SetTimeZoneOffset();

  bool TimeSync() const { return _timeSync; }
  // In milliseconds.
  std::int64_t TimeZoneOffset() const { return _timeZoneOffset; }

 private:
  Task<> Sync();
  Task<> TrySync();

  IServerController& _serverController;
  Inject<IUserController> _userController;
  Inject<IClock> _clock;
  Task<> _loop;
  std::int64_t _timeZoneOffset = 0;
  bool _timeSync = false;
};

}  // namespace bw::Core
