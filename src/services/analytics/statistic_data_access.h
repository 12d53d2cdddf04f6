// What the analytics records say about the device, the player, the install and this session. Until the player record
// is loaded, the install counts as having happened when the session began. Times are in seconds. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/inject.h"

namespace bw {
class IClock;
class IPreferences;
}  // namespace bw

namespace bw::Core {

class ABTestController;
class IUserController;
struct StatisticData;
struct UserData;

class StatisticDataAccess {
 public:
  static constexpr const char* InGameKey = "InGameKey";
  static constexpr const char* SessionCountKey = "SessionCount";
  static constexpr const char* EnterCountKey = "EnterCount";

  StatisticDataAccess();

  // A new one.
  static std::string GetGuid();
  static std::string PrepareDeviceId(std::string identifier);
  const std::string& GetDeviceId() const { return _deviceId; }

  std::int64_t GetLocalTimeUtc() const;
  // The device's wall clock, counted as if it were UTC.
  std::int64_t GetLocalTime() const;

  // The player. Null, empty or 0 until the record is loaded.
  UserData* GetUserData() const;
  StatisticData* GetUserStatisticData() const;
  std::string GetUserId() const;
  std::string GetUserDataToString() const;
  int GetUserGroup() const;
  int GetUserGroupBySlot(int slot) const;

  // The install.
  std::int64_t GetInstallTime() const;
  int GetInstallVersion() const;
  int GetInstallSoftUpdate() const;
  std::int64_t GetTimeFromInstall() const;
  // Whole days and hours. For the days, an install time that is not set counts as now.
  int GetLifeTimeInDay(std::int64_t installTime) const;
  int GetLifeTimeInHours(std::int64_t installTime) const;
  // Stores the beginning of this session, unless an install time is stored.
  void UpdateInstallTime();
  void UpdateLastActivityTime();

  // The session.
  const std::string& GetSessionKey() const { return _sessionKey; }
  int GetEnterCount() const { return _enterCount; }
  int GetSessionCount() const { return _sessionCount; }
  int GetCurrentEventIndex() const { return _eventIndex; }
  std::int64_t GetMillisecondsFromStart() const;
  std::int64_t GetSecondsFromStart() const { return GetMillisecondsFromStart() / 1000; }
  // Over all sessions.
  std::int64_t GetInGameTime() const { return _prevInGameSec + GetSecondsFromStart(); }

  // Gives the index before it grows.
  int IncreaseEventIndex() { return _eventIndex++; }
  void IncrementEnterCount();
  void IncrementSessionCount();
  void UpdateSessionKey() { _sessionKey = GetGuid(); }
  void UpdateLastInGameTime();
  void ResetTimer();

 private:
  Inject<IClock> _clock;
  Inject<IPreferences> _preferences;
  LazyInject<IUserController> _userController;
  LazyInject<ABTestController> _abTestController;

  std::string _deviceId;
  std::string _sessionKey;
  std::int64_t _sessionStart = 0;  // monotonic milliseconds
  std::int64_t _enterTime = 0;
  int _prevInGameSec = 0;
  int _eventIndex = 0;
  int _enterCount = 0;
  int _sessionCount = 0;
};

}  // namespace bw::Core
