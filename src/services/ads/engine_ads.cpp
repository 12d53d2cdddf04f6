/*
 * Starts the network's SDK unless it is already initialized or unsupported. Both outcomes are
 * subscribed to before Initialize, so that neither is missed, and they are only logged.
 */
#include "services/ads/engine_ads.h"

#include "engine/platform/settings.h"
#include "engine/sdk/ads_sdk.h"
#include "shell/version_origin.h"

namespace bw::Core {

void EngineAds::OnInit() {
  if (_sdk->IsInitialized() || !_sdk->IsSupported()) return;
  _sdk->InitializationComplete.Subscribe(*this, [this] { _logger.Log("Ads initialization complete"); });
  _sdk->InitializationFailed.Subscribe(*this, [this](AdNetworkError error, const std::string& message) {
    _logger.Log("Ads initialization failed: {0} - {1}", error, message);
  });
  _sdk->Initialize(_settings->AdNetworkGameId, VersionOrigin::IsDevVersion());
}

}  // namespace bw::Core
