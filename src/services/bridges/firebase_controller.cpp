/*
 * Forwards levels and purchases to the analytics SDK once start-up has found its dependencies
 * available. StartSdk sets the one flag that the event methods test first, so nothing is logged or
 * sent before that, or after a failed start.
 */
#include "services/bridges/firebase_controller.h"

#include "engine/sdk/reporting_sdks.h"

namespace bw::Core {

Task<> FirebaseController::StartSdk() {
  try {
    const DependencyStatus status = co_await _sdk->CheckAndFixDependencies();
    // Any status other than Available leaves the flag false.
    _initialized = status == DependencyStatus::Available;
    if (_initialized)
      _logger.Log("Firebase initialized successfully");
    else
      _logger.LogError("Firebase initialization failed: {0}", EnumName(status));
  } catch (const std::exception& error) {
    // OnInit does not await this task, so a failure has to be reported here.
    _logger.LogError("Firebase initialization failed: {0}", error.what());
  }
}

void FirebaseController::SendLevelEvent(int level) {
  if (!_initialized) return;
  _logger.Log("Log level event! level = {0}", level);
  _sdk->LogEvent("level_completed", {{"level", level}});
}

void FirebaseController::SendSecondLocCompleted() {
  if (!_initialized) return;
  _logger.Log("location_completed_2");
  _sdk->LogEvent("location_completed_2", {{"level", 1}});
}

void FirebaseController::SendPurchaseEvent(float value, const std::string& currency, const std::string& id) {
  if (!_initialized) return;
  _logger.Log("send purchase");
  // The braces allow only a widening conversion, so the float's value is kept exactly.
  _sdk->LogEvent("in_app_purchase", {{"value", double{value}}, {"currency", currency}, {"item_id", id}});
}

}  // namespace bw::Core
