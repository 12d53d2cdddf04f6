/*
 * Gives each event a fresh id, turns its arguments into JSON and hands all three to the SDK. The
 * id comes back with the SDK's answer, where success erases the saved entry under it and failure
 * is only logged.
 */
#include "services/bridges/apps_flyer_event_sender.h"

#include <fmt/format.h>

#include <limits>

#include "engine/json/serialize.h"
#include "engine/platform/preferences.h"
#include "engine/sdk/reporting_sdks.h"
#include "services/analytics/statistic_data.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Core {

void AppsFlyerEventSender::TrackEvent(const std::string& eventType, const AppsFlyerPluginData& args) {
  _logger.Log("AppsFlyerSender TrackEvent! eventType = {0}", eventType);
  const int id = GetNextId();
  // An event without arguments, such as the end of the tutorial, goes out with no data at all
  // instead of JSON around an empty list.
  const auto data = args.arguments.empty() ? std::nullopt : std::optional(ToJson(args));
  _logger.Log("AppsFlyerSender SendEvent! eventType = {0}. eventId = {1}. data = {2}. _appsFlyerInstance = {3}",
              eventType, id, data.value_or(""), TypeName<IAttributionSdk>());
  Log::Info(fmt::format("AppsFlyer SendEvent eventType: {}. id: {}. data: {}", eventType, id, data.value_or("")));
  _sdk->SendEvent(eventType, data, id);
}

void AppsFlyerEventSender::RemoveEventData(int id) {
  _userController->User().StatisticData->AppsFlyerData.events.erase(id);
}

void AppsFlyerEventSender::SendingFailedHandler(int id, int status, const std::string& cause) {
  _logger.Log("AppsFlyerSender RemoveEventData! id = {0}. status = {1}. cause = {2}", id, status, cause);
}

int AppsFlyerEventSender::GetNextId() {
  const int last = _preferences->GetInt(SendCountKey);
  // After 41 comes 42. After the largest int the count starts again at 1, because adding one would
  // overflow, which is undefined for signed numbers.
  const int id = last == std::numeric_limits<int>::max() ? 1 : last + 1;
  _preferences->SetInt(SendCountKey, id);
  return id;
}

}  // namespace bw::Core
