/*
 * Brings the crash reporter up in two steps and otherwise passes calls straight to the SDK. Init
 * waits for the dependency check and then creates the app, while OnInit adds the player's id and
 * the soft version.
 */
#include "services/bridges/crashlytics_controller.h"

#include "engine/sdk/reporting_sdks.h"
#include "net/soft_update/soft_update_controller.h"
#include "services/analytics/statistic_data.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {

Task<> CrashlyticsController::Init() {
  const DependencyStatus status = co_await _sdk->CheckAndFixDependencies();
  if (status != DependencyStatus::Available) {
    _logger.LogError("Could not resolve all Firebase dependencies: {0}", EnumName(status));
    // Failed dependencies end Init with a log line and no exception, so code that awaits it
    // carries on without crash reports being set up.
    co_return;
  }
  // The default app comes first, because the Firebase services work through it.
  _sdk->CreateDefaultApp();
  _sdk->ReportUncaughtExceptionsAsFatal(true);
  _logger.Log("Crashlytics initialized successfully");
  SetCustomKey("Version", VersionOrigin::GetStringAppVersion());
}

void CrashlyticsController::OnInit() {
  SetUserId(_userController->User().StatisticData->UserId);
  SetCustomKey("Soft Version", std::to_string(SoftUpdateController::GetSoftUpdateVersion()));
}

void CrashlyticsController::SetUserId(const std::string& userId) { _sdk->SetUserId(userId); }
void CrashlyticsController::SetCustomKey(const std::string& key, const std::string& value) {
  _sdk->SetCustomKey(key, value);
}
void CrashlyticsController::Log(const std::string& message) { _sdk->Log(message); }
void CrashlyticsController::LogException(const std::string& message) { _sdk->LogException(message); }

}  // namespace bw::Core
