// Numbers the attribution events, with an id that runs on from one start to the next, and hands them to the SDK as
// JSON.
#pragma once

#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/json/record.h"
#include "shell/logging/logger.h"

namespace bw {
class IAttributionSdk;
class IPreferences;
}  // namespace bw

namespace bw::Core {

class IUserController;

struct AppsFlyerPluginDataItem {
  std::string key;
  std::string value;

  BW_RECORD(key, value);
};

struct AppsFlyerPluginData {
  std::vector<AppsFlyerPluginDataItem> arguments;

  BW_RECORD(arguments);
};

class AppsFlyerEventSender {
 public:
  static constexpr const char* SendCountKey = "AppsFlyerSendCountKey";

  void TrackEvent(const std::string& eventType, const AppsFlyerPluginData& args);
  void RemoveEventData(int id);
  // A failed event is logged and not sent again.
  void SendingFailedHandler(int id, int status, const std::string& cause);

 private:
  int GetNextId();

  Inject<IAttributionSdk> _sdk;
  Inject<IPreferences> _preferences;
  Inject<IUserController> _userController;
  TypedLogger<AppsFlyerEventSender> _logger;
};

}  // namespace bw::Core
