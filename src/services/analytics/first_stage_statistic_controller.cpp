#include "services/analytics/first_stage_statistic_controller.h"

#include "engine/platform/settings.h"
#include "net/soft_update/soft_update_controller.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_data.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_events_pool.h"
#include "shell/version_origin.h"
#include "state/player/user_data.h"

namespace bw::Core {

IncrementalData FirstStageStatisticController::IncrementEvent() {
  return {_statisticDataAccess->IncreaseEventIndex(), _statisticDataAccess->GetMillisecondsFromStart()};
}

void FirstStageStatisticController::Send(FirstCommonFields& record, IncrementalData data) {
  FirstStagePopulate(record, data);
  _statisticController->SendEvent(record);
}

void FirstStageStatisticController::SendEnter(IncrementalData data) {
  auto& record = _statisticEventsPool->GetEventByType<StatisticEventEnter>();
  record.enter_number = _statisticDataAccess->GetEnterCount();
  record.loading_duration = data.Time;
  Send(record, data);
}

void FirstStageStatisticController::FirstStagePopulate(FirstCommonFields& record, IncrementalData data) {
  StatisticDataAccess& session = *_statisticDataAccess;
  record.client_time = session.GetLocalTimeUtc();
  record.client_time_local = session.GetLocalTime();
  record.user_id = session.GetUserId();
  record.device_id = session.GetDeviceId();
  record.app_id = _settings->AppId;
  record.app_version = VersionOrigin::GetIntAppVersion();
  record.soft_update = SoftUpdateController::GetSoftUpdateVersion();

  record.install_client_time = record.install_client_date = session.GetInstallTime();
  record.install_version = session.GetInstallVersion();
  record.install_soft_update = session.GetInstallSoftUpdate();
  record.tsi = session.GetTimeFromInstall();
  record.day = session.GetLifeTimeInDay(record.install_client_time);

  record.session_key = session.GetSessionKey();
  record.session_counter = session.GetSessionCount();
  record.session_duration = data.Time;
  record.event_index = data.Index;
  record.game_tsi = session.GetInGameTime();
  session.UpdateLastInGameTime();

  record.group = session.GetUserGroup();
  int slot = 0;
  for (int* group :
       {&record.group_0, &record.group_1, &record.group_2, &record.group_3, &record.group_4, &record.group_5})
    *group = session.GetUserGroupBySlot(slot++);

  if (!record.user_id.empty()) PopulatePlayer(record);
}

void FirstStageStatisticController::PopulatePlayer(FirstCommonFields& record) {
  const UserData& user = *_statisticDataAccess->GetUserData();
  record.temp_str1 = user.StatisticData->CurrencyString;
  record.temp_str2 = user.StatisticData->EquipString;
  record.temp_str3 = user.StatisticData->StatsString;
  record.platform = "Android";
  record.level = user.GameData->MaxCompletedLocationIndex;
}

}  // namespace bw::Core
