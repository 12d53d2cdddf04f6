// The one source of two facts: whether the game's servers can be reached, and what time it is there. The clock is the
// server's last answer, carried forward by a stopwatch, so setting the device's clock does not move it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/cancellation.h"
#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "net/time/user_time_sync.h"
#include "shell/logging/logger.h"

namespace bw {
class IClock;
class IHttpTransport;
class IPreferences;
struct Settings;
}  // namespace bw

namespace bw::Core {

class IUserController;
class TimeSyncController;
class UniHttpClient;

class IServerController {
 public:
  virtual ~IServerController() = default;

  // Starts the clock, from the device's time until a server has answered.
  virtual void ApplicationStart() = 0;
  // Starts keeping the clock in step with the server's. The player record must be loaded.
  virtual void Init() = 0;

  // What the last check found; sends nothing. True until a check has proved otherwise.
  virtual bool CheckInternet() const = 0;
  // Checks now.
  virtual Task<bool> CheckInternetAsync(CancellationToken token = {}) = 0;
  // True for online. Only the regular check, every five seconds, raises it.
  Event<bool> InternetStateChanged;

  virtual UserTimeSync GetServerTimeInSeconds() const = 0;
  virtual UserTimeSync GetServerTimeInMilliseconds() const = 0;
  // Updates the clock once; false when no time came back.
  virtual Task<bool> CheckServerTime() = 0;
  // Updates the clock now, and regularly from then on.
  virtual void TrySyncTime() = 0;

  // Minutes by which a developer has moved the server's clock. Only a dev build heeds them.
  virtual std::int64_t CheatOffset() const = 0;
  virtual void SetCheatOffset(std::int64_t minutes) = 0;
};

class ServerController final : public IServerController, public Scoped {
 public:
  ServerController();
  ~ServerController() override;

  void ApplicationStart() override;
  void Init() override;

  bool CheckInternet() const override { return !_noInternet; }
  Task<bool> CheckInternetAsync(CancellationToken token = {}) override;

  UserTimeSync GetServerTimeInSeconds() const override;
  UserTimeSync GetServerTimeInMilliseconds() const override;
  Task<bool> CheckServerTime() override;
  void TrySyncTime() override;

  std::int64_t CheatOffset() const override;
  void SetCheatOffset(std::int64_t minutes) override;

 private:
  Task<> CheckInternetLoop();
  // Updates the internet flag, and gives the server's time when it sent one.
  Task<std::optional<std::int64_t>> CheckTask(CancellationToken token = {});
  Task<> SyncAndKeepSyncing();
  bool AgreesWithClock(std::int64_t unixMilliseconds) const;
  // The second answer, when it agrees with the first or with the clock.
  Task<std::optional<std::int64_t>> Confirm(std::int64_t first);
  void BringBackStoredTimes();
  void SetClock(std::int64_t unixMilliseconds);
  void UpdateCheatOffset();
  void UpdateLocalTime();

  Inject<IClock> _clock;
  Inject<IHttpTransport> _transport;
  Inject<IPreferences> _preferences;
  Inject<Settings> _settings;
  Inject<IUserController> _userController;
  TypedLogger<ServerController> _logger;

  std::unique_ptr<UniHttpClient> _httpClient;
  std::unique_ptr<TimeSyncController> _timeSyncController;
  bool _noInternet = false;
  bool _hasClockBeenUpdated = false;
  std::int64_t _serverTimestamp = 0;
  std::int64_t _prevStopwatchTime = 0;  // when _serverTimestamp was right
  std::int64_t _cheatOffset = 0;
};

}  // namespace bw::Core
