// Starts the one ad network that the mediation does not start by itself: in test mode for dev builds.
#pragma once

#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw {
class IAdNetworkSdk;
struct Settings;
}  // namespace bw

namespace bw::Core {

class EngineAds final : public BaseController {
 public:
  void OnInit() override;

 private:
  Inject<IAdNetworkSdk> _sdk;
  Inject<Settings> _settings;
  TypedLogger<EngineAds> _logger;
};

}  // namespace bw::Core
