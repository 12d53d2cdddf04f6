#include "platform/local/local_services.h"

#include "engine/app/start_up_fault.h"
#include "engine/assets/assets.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/json/serialize.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_system.h"
#include "platform/local/sandbox_ads.h"
#include "platform/local/sandbox_consent.h"
#include "platform/local/sandbox_reporting.h"
#include "platform/local/sandbox_screens.h"
#include "platform/local/sandbox_store.h"

namespace bw {
namespace {

// Damaged shipped settings fail start-up, which the platform leaves to the game: until then it stands on none.
Settings LoadSettings(const IFileSystem& files, std::exception_ptr& damaged) {
  Settings shipped;
  try {
    shipped = FromJson<Settings>(ReadTextAsset("settings"), "settings");
  } catch (const std::exception&) {
    damaged = std::current_exception();
    return shipped;
  }
  const std::string path = files.GameFolder() + "/settings.json";
  if (!files.FileExists(path)) return shipped;
  try {
    Settings overridden = shipped;
    ReadJsonInto(files.Read(path), overridden, path);
    for (std::string* host : {&overridden.StaticHost, &overridden.ApiHost, &overridden.AnalyticsHost})
      while (host->ends_with('/')) host->pop_back();
    return overridden;
  } catch (const std::exception& error) {
    Log::Warning(Format("The shipped settings stay in force: {0}", error.what()));
    return shipped;
  }
}

// The logs' folder is made as the game's other folders are: what stands in its way is set aside, and the logs go on. A
// folder that cannot be made is logged, each log then says once that it takes no entries, and the start goes on.
std::string LogsFolder(IFileSystem& files) {
  const std::string folder = files.GameFolder() + "/logs";
  Guarded([&] { files.CreateFolder(folder); });
  return folder;
}

}  // namespace

LocalServices::LocalServices(IFileSystem& files, const IClock& clock)
    : _settings(LoadSettings(files, _damagedSettings)),
      _backEnd(files.GameFolder() + "/back_end", LogsFolder(files) + "/analytics.log",
               [&clock] { return clock.UnixMilliseconds(); }),
      _sdkLog(files.GameFolder() + "/logs/sdks.log") {}

bool LocalServices::NeedsBackEnd() const {
  return _settings.StaticHost.empty() || _settings.ApiHost.empty() || _settings.AnalyticsHost.empty();
}

void LocalServices::UseBackEndAt(std::string_view address) {
  for (std::string* host : {&_settings.StaticHost, &_settings.ApiHost, &_settings.AnalyticsHost})
    if (host->empty()) *host = address;
}

void LocalServices::Install(Container& container) {
  if (_damagedSettings) container.Resolve<StartUpFault>().Keep(_damagedSettings);
  container.BindInstance(_settings);
  container.BindInstance(_sdkLog);
  container.BindInterface<ISandboxScreens, SandboxScreens>();
  container.BindInterfacesAndSelf<SandboxStore, IStoreSdk>();
  container.BindInterfacesAndSelf<SandboxRewardedAds, IRewardedAdsSdk>();
  container.BindInterfacesAndSelf<SandboxAdNetwork, IAdNetworkSdk>();
  container.BindInterfacesAndSelf<SandboxConsent, IConsentSdk>();
  container.BindInterfacesAndSelf<SandboxAttribution, IAttributionSdk>();
  container.BindInterfacesAndSelf<SandboxAppEvents, IAppEventsSdk>();
  container.BindInterfacesAndSelf<SandboxAnalytics, IAnalyticsSdk>();
  container.BindInterfacesAndSelf<SandboxCrashReports, ICrashReportsSdk>();
}

}  // namespace bw
