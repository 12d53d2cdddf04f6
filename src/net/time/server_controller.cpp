#include "net/time/server_controller.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/async/wait.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "net/http/uni_http_client.h"
#include "net/time/stored_times.h"
#include "net/time/time_sync_controller.h"
#include "shell/time/time_utility.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

constexpr const char* ReleaseUrl = "/projects/brasswick/timeChecker.php";
constexpr const char* TestUrl = "/projects/brasswick-test/softupdates/timeChecker.php";
constexpr const char* CheatOffsetKey = "serverTimeOffset";
constexpr std::chrono::seconds CheckLimit{4};
// The answer is one number.
constexpr std::int64_t CheckReplyBytes = 4096;
constexpr float PollSeconds = 5;
constexpr float CopyClocksSeconds = 1;
// The end of the year 9999. The clocks' arithmetic is safe up to here, and no honest server says more.
constexpr std::int64_t LatestTime = 253'402'300'799'999;
// How far an answer may lie from the clock, or from the answer before it, and still agree with it. The stopwatch and
// the server drift apart by far less between two checks, and a request takes at most the check's limit.
constexpr std::int64_t AgreementMilliseconds = TimeUtility::MillisecondsInMinute;

std::optional<std::int64_t> ParseTime(std::string_view text) {
  const auto time = ParseNumber<std::int64_t>(text);
  return time && *time >= 0 && *time <= LatestTime ? time : std::nullopt;
}

}  // namespace

ServerController::ServerController() : _httpClient(std::make_unique<UniHttpClient>()) {
  (*_httpClient)->SetTimeout(CheckLimit);
  CheckInternetLoop();
}

ServerController::~ServerController() = default;

void ServerController::ApplicationStart() { SetClock(_clock->UnixMilliseconds()); }

void ServerController::Init() {
  if (_timeSyncController) return;
  _timeSyncController = std::make_unique<TimeSyncController>(GetScope(), *this);
  Interval(*this, CopyClocksSeconds, [this] { UpdateLocalTime(); });
  UpdateCheatOffset();
  UpdateLocalTime();
  TrySyncTime();
}

Task<bool> ServerController::CheckInternetAsync(CancellationToken token) {
  if (_transport->IsNetworkReachable()) {
    co_await CheckTask(token);
  } else {
    _noInternet = true;
  }
  co_return CheckInternet();
}

Task<> ServerController::CheckInternetLoop() {
  while (true) {
    try {
      const bool wasOnline = CheckInternet();
      co_await CheckTask();
      if (CheckInternet() != wasOnline) InternetStateChanged(CheckInternet());
    } catch (const std::exception& error) {
      _logger.LogError(error.what());
    }
    co_await Delay(PollSeconds);
  }
}

Task<std::optional<std::int64_t>> ServerController::CheckTask(CancellationToken token) {
  try {
    const std::string url = _settings->StaticHost + (VersionOrigin::IsReleaseVersion() ? ReleaseUrl : TestUrl);
    const UniResponse response = co_await (*_httpClient)->GetAsync(url, {token, CheckLimit, CheckReplyBytes});
    _noInternet = !response.IsSuccessStatusCode;
    co_return _noInternet ? std::nullopt : ParseTime(response.GetString());
  } catch (const HttpTimeLimitError& error) {
    _logger.LogWarn("check internet: check internet: {0}", error.what());
  } catch (const HttpRequestError& error) {
    _logger.LogWarn("check internet ошибка HTTP-запроса: {0}", error.what());
  } catch (const HttpCancelledError& error) {
    _logger.LogWarn("check internet был отменен: {0}", error.what());
  } catch (const std::exception& error) {
    _logger.LogWarn("check internet неожиданная ошибка: {0}", error.what());
  }
  _noInternet = true;
  co_return std::nullopt;
}

UserTimeSync ServerController::GetServerTimeInMilliseconds() const {
  const std::int64_t serverTime =
      _serverTimestamp + _cheatOffset + _clock->MonotonicMilliseconds() - _prevStopwatchTime;
  return {.ServerTime = serverTime,
          .ServerLocalTime = serverTime + (_timeSyncController ? _timeSyncController->TimeZoneOffset() : 0),
          .LocalTime = _clock->UnixMilliseconds(),
          .IsSync = _timeSyncController && _timeSyncController->TimeSync()};
}

UserTimeSync ServerController::GetServerTimeInSeconds() const {
  UserTimeSync time = GetServerTimeInMilliseconds();
  for (std::int64_t* clock : {&time.ServerTime, &time.ServerLocalTime, &time.LocalTime})
    *clock /= TimeUtility::MillisecondsInSecond;
  return time;
}

// Without an answer the clock simply runs on: from the last answer, or from the device's time at the first failure.
// An answer far from the clock is believed only when the next one, asked at once, agrees with it. Once the clock is
// believed, stored times that lie beyond it are brought back.
Task<bool> ServerController::CheckServerTime() {
  std::optional<std::int64_t> time = co_await CheckTask();
  if (time && !AgreesWithClock(*time)) time = co_await Confirm(*time);
  if (time || !_hasClockBeenUpdated) SetClock(time.value_or(_clock->UnixMilliseconds()));
  _hasClockBeenUpdated = true;
  if (time && _timeSyncController) {
    _timeSyncController->SetTimeZoneOffset();
    BringBackStoredTimes();
  }
  co_return time.has_value();
}

bool ServerController::AgreesWithClock(std::int64_t unixMilliseconds) const {
  const std::int64_t clock = _serverTimestamp + _clock->MonotonicMilliseconds() - _prevStopwatchTime;
  return std::abs(unixMilliseconds - clock) <= AgreementMilliseconds;
}

// A second answer that agrees with the clock is believed too: then the first was the odd one.
Task<std::optional<std::int64_t>> ServerController::Confirm(std::int64_t first) {
  const std::int64_t firstCameAt = _clock->MonotonicMilliseconds();
  const std::optional<std::int64_t> second = co_await CheckTask();
  const std::int64_t firstCarriedOn = first + _clock->MonotonicMilliseconds() - firstCameAt;
  if (second && (std::abs(*second - firstCarriedOn) <= AgreementMilliseconds || AgreesWithClock(*second)))
    co_return second;
  _logger.LogWarn("The server's time {0} lies far from the clock, and the next answer does not agree with it", first);
  co_return std::nullopt;
}

void ServerController::BringBackStoredTimes() {
  const std::vector<std::string> names =
      Core::BringBackStoredTimes(_userController->User(), GetServerTimeInMilliseconds());
  if (!names.empty())
    _logger.LogWarn("Stored times beyond the server's clock were brought back to it: {0}",
                    fmt::to_string(fmt::join(names, ", ")));
}

void ServerController::SetClock(std::int64_t unixMilliseconds) {
  _serverTimestamp = unixMilliseconds;
  _prevStopwatchTime = _clock->MonotonicMilliseconds();
}

void ServerController::TrySyncTime() {
  if (_timeSyncController) SyncAndKeepSyncing();
}

Task<> ServerController::SyncAndKeepSyncing() {
  co_await _timeSyncController->Restart();
  UpdateLocalTime();
}

void ServerController::UpdateLocalTime() {
  const UserTimeSync time = GetServerTimeInMilliseconds();
  UserData& user = _userController->User();
  user.LocalTime = time.LocalTime;
  user.ServerTime = time.ServerTime;
  user.ServerLocalTime = time.ServerLocalTime;
}

std::int64_t ServerController::CheatOffset() const {
  return ParseNumber<std::int64_t>(_preferences->GetString(CheatOffsetKey)).value_or(0);
}

void ServerController::SetCheatOffset(std::int64_t minutes) {
  _preferences->SetString(CheatOffsetKey, std::to_string(minutes));
  UpdateCheatOffset();
}

void ServerController::UpdateCheatOffset() {
  if (VersionOrigin::IsDevVersion()) _cheatOffset = CheatOffset() * TimeUtility::MillisecondsInMinute;
}

}  // namespace bw::Core
