#include "services/analytics/statistic_data_access.h"

#include <algorithm>
#include <climits>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "services/analytics/statistic_data.h"
#include "shell/time/time_utility.h"
#include "state/config/ab_test_controller.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {

StatisticDataAccess::StatisticDataAccess()
    : _deviceId(PrepareDeviceId(Resolve<IDevice>().Facts().UniqueId)),
      _sessionKey(GetGuid()),
      _enterCount(_preferences->GetInt(EnterCountKey)),
      _sessionCount(_preferences->GetInt(SessionCountKey)) {
  ResetTimer();
}

std::string StatisticDataAccess::GetGuid() { return Random::NewGuid(); }

std::string StatisticDataAccess::PrepareDeviceId(std::string identifier) {
  std::erase(identifier, '-');
  return identifier;
}

std::int64_t StatisticDataAccess::GetLocalTimeUtc() const { return _clock->UnixSeconds(); }
std::int64_t StatisticDataAccess::GetLocalTime() const { return GetLocalTimeUtc() + _clock->UtcOffsetSeconds(); }

UserData* StatisticDataAccess::GetUserData() const { return _userController->GetState().get(); }

StatisticData* StatisticDataAccess::GetUserStatisticData() const {
  const UserData* user = GetUserData();
  return user ? user->StatisticData.get() : nullptr;
}

std::string StatisticDataAccess::GetUserId() const {
  const StatisticData* saved = GetUserStatisticData();
  return saved ? saved->UserId : "";
}

std::string StatisticDataAccess::GetUserDataToString() const {
  const UserData* user = GetUserData();
  return user ? user->Serialize() : "";
}

int StatisticDataAccess::GetUserGroup() const { return _abTestController->GetUserGroup(); }
int StatisticDataAccess::GetUserGroupBySlot(int slot) const { return _abTestController->GetValueBySlot(slot); }

std::int64_t StatisticDataAccess::GetInstallTime() const {
  const StatisticData* saved = GetUserStatisticData();
  return saved && saved->installTime != 0 ? saved->installTime : _enterTime;
}

int StatisticDataAccess::GetInstallVersion() const {
  const StatisticData* saved = GetUserStatisticData();
  return saved ? saved->installVersion : 0;
}

int StatisticDataAccess::GetInstallSoftUpdate() const {
  const StatisticData* saved = GetUserStatisticData();
  return saved ? saved->installSoftVersion : 0;
}

std::int64_t StatisticDataAccess::GetTimeFromInstall() const {
  return _enterTime + GetSecondsFromStart() - GetInstallTime();
}

int StatisticDataAccess::GetLifeTimeInDay(std::int64_t installTime) const {
  return installTime > 0 ? GetLifeTimeInHours(installTime) / TimeUtility::HoursInDay : 0;
}

int StatisticDataAccess::GetLifeTimeInHours(std::int64_t installTime) const {
  return static_cast<int>((GetLocalTimeUtc() - installTime) / TimeUtility::SecondsInHour);
}

void StatisticDataAccess::UpdateInstallTime() {
  if (StatisticData* saved = GetUserStatisticData()) saved->installTime = GetInstallTime();
}

void StatisticDataAccess::UpdateLastActivityTime() {
  if (StatisticData* saved = GetUserStatisticData()) saved->lastActivityTime = GetLocalTimeUtc();
}

std::int64_t StatisticDataAccess::GetMillisecondsFromStart() const {
  return _clock->MonotonicMilliseconds() - _sessionStart;
}

// The counters stop at their top rather than wrap below zero.
void StatisticDataAccess::IncrementEnterCount() {
  Increase(_enterCount);
  _preferences->SetInt(EnterCountKey, _enterCount);
}
void StatisticDataAccess::IncrementSessionCount() {
  Increase(_sessionCount);
  _preferences->SetInt(SessionCountKey, _sessionCount);
}
void StatisticDataAccess::UpdateLastInGameTime() {
  _preferences->SetInt(InGameKey, static_cast<int>(std::min<std::int64_t>(GetInGameTime(), INT_MAX)));
}

void StatisticDataAccess::ResetTimer() {
  _sessionStart = _clock->MonotonicMilliseconds();
  _enterTime = GetLocalTimeUtc();
  _prevInGameSec = _preferences->GetInt(InGameKey);
}

}  // namespace bw::Core
