/*
 * Sends the events of a launch and of the consent steps. The launch events go through the shared
 * sending path, after which a loop repeats "online"; a consent event builds a record of its own
 * and hands the finished text straight to the poster.
 */
#include "services/analytics/statistic_gdpr_controller.h"

#include "engine/async/wait.h"
#include "engine/platform/settings.h"
#include "net/time/server_controller.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_events_pool.h"
#include "services/analytics/statistic_poster.h"

namespace bw::Core {
namespace {

constexpr float SendSessionDelay = 60;

}  // namespace

void StatisticGDPRController::SendInstallOrEnter() {
  IncrementalData data = IncrementEvent();
  if (_statisticController->IsInstall()) {
    Send(_statisticEventsPool->GetEventByType<StatisticEventInstall>(), data);
    // "install" used the first index, so "enter" takes a new one, say 8 after 7. On later launches
    // "enter" uses the first itself.
    data.Index = _statisticDataAccess->IncreaseEventIndex();
  }
  SendEnter(data);
  SendOnline();
}

Task<> StatisticGDPRController::SendOnline() {
  while (true) {
    auto& record = _statisticEventsPool->GetEventByType<StatisticEventOnline>();
    record.is_internet = _serverController->CheckInternet();
    // Sent before the wait, so the first goes out at once, while the activity time is first
    // updated one delay later.
    Send(record);
    co_await DelayRealtime(SendSessionDelay);
    _statisticDataAccess->UpdateLastActivityTime();
  }
}

void StatisticGDPRController::SendGdprEvent(const std::string& actionName, const std::string& actionType, int version) {
  const std::string userId = _statisticDataAccess->GetUserId();
  // A fresh record, not the pooled one, so that nothing from earlier actions is posted with it;
  // members not set below keep their defaults.
  StatisticEventActions record;
  record.name1 = actionName;
  record.action = actionType;
  record.user_id = userId.empty() ? StatisticEventNullValues::DefaultGuid : userId;
  record.session_key = _statisticDataAccess->GetSessionKey();
  record.client_time_local = _statisticDataAccess->GetLocalTime();
  record.install_client_time = record.install_client_date = _statisticDataAccess->GetInstallTime();
  record.app_id = _settings->AppId;
  record.app_version = version;
  _poster->SendInBackground(std::string(record.ServerName()), record.GetPostData());
}

}  // namespace bw::Core
