/*
 * A restart asks the server controller for the time and then leaves a loop running that repeats
 * this. When an answer is believed, that controller calls back here to settle the time zone before
 * the check returns. The accepted and candidate zones live in the player record, not in this
 * object.
 */
#include "net/time/time_sync_controller.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "net/time/server_controller.h"
#include "shell/time/time_utility.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

constexpr float SyncSeconds = 5 * 60;
constexpr float ErrorSyncSeconds = 9;
constexpr std::int64_t TimeForChangeTimeZone = 5 * TimeUtility::MillisecondsInDay;

Ptr<UserTimeZoneCheck> Mark(std::int64_t zone, std::int64_t now) {
  return Make<UserTimeZoneCheck>(UserTimeZoneCheck{.TimeZone = zone, .TimeCheckMark = now});
}

}  // namespace

TimeSyncController::TimeSyncController(Scope& scope, IServerController& serverController)
    : Scoped(scope), _serverController(serverController) {
  // Takes up the recorded zone before any answer has come, so the player record must be loaded by
  // now.
  if (const auto& accepted = _userController->User().userTimeOffset) _timeZoneOffset = accepted->TimeZone;
}

Task<> TimeSyncController::Restart() {
  _loop.Cancel();
  co_await Sync();
  _loop.Cancel();  // that of a restart which overlapped this one
  _loop = TrySync();
}

Task<> TimeSyncController::Sync() {
  _timeSync = co_await _serverController.CheckServerTime();
  Log::Info("time synced");
}

Task<> TimeSyncController::TrySync() {
  while (true) {
    // Waits first, as the restart has just synced; the last result picks the delay.
    co_await Delay(_timeSync ? SyncSeconds : ErrorSyncSeconds);
    co_await Sync();
  }
}

void TimeSyncController::SetTimeZoneOffset() {
  // Division drops part of an hour: 5:30 is 19,800 seconds, which gives 5 hours, or 18,000,000
  // milliseconds.
  const std::int64_t wholeHours = _clock->StandardUtcOffsetSeconds() / TimeUtility::SecondsInHour;
  const std::int64_t zone = wholeHours * TimeUtility::MillisecondsInHour;
  const std::int64_t now = _serverController.GetServerTimeInMilliseconds().ServerTime;
  Ptr<UserTimeZoneCheck>& accepted = _userController->User().userTimeOffset;
  Ptr<UserTimeZoneCheck>& candidate = _userController->User().tempUserTimeOffset;

  const bool isFirstSight = !accepted || !candidate;
  const bool isCandidate = candidate && candidate->TimeZone == zone;
  // With +3 accepted and +5 marked on day 10, +5 is accepted from day 15. A third zone seen
  // meanwhile replaces the candidate and restarts the count.
  const bool hasStayed = isCandidate && now >= candidate->TimeCheckMark + TimeForChangeTimeZone;
  // The first test must stay in front, as it keeps a null `accepted` from being read.
  const bool isAccepted = isFirstSight || hasStayed || accepted->TimeZone == zone;

  if (isAccepted) {
    accepted = Mark(zone, now);
    _timeZoneOffset = zone;
  }
  // A return to the accepted zone leaves the candidate, and its count of days, alone.
  if (!isCandidate && (isFirstSight || !isAccepted)) candidate = Mark(zone, now);
}

}  // namespace bw::Core
