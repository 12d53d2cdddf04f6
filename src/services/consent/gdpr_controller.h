// Asks for the player's consent before the first scene: through the consent platform's form where it has one, and
// otherwise, or when anything about it fails, through the game's own window.
#pragma once

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"

namespace bw {
class IConsentSdk;
class IPreferences;
}  // namespace bw

namespace bw::Core {

class FactoryService;
class StatisticGDPRController;

// The preference whose presence records that the player has accepted the terms and the privacy policy.
inline constexpr const char* AcceptPolicyKey = "AcceptPolicy";

class IGdprController {
 public:
  virtual ~IGdprController() = default;

  // Ends when consent is settled, however long the player takes.
  virtual Task<> RequestConsentAsync() = 0;
};

class GoogleGdprService final : public IGdprController, public Scoped {
 public:
  Task<> RequestConsentAsync() override;

 private:
  Task<bool> TryPlatformConsent();
  Task<bool> TryShowForm();
  Task<> ShowInternalConsent();

  Inject<IConsentSdk> _sdk;
  Inject<IPreferences> _preferences;
  Inject<FactoryService> _factoryService;
  Inject<StatisticGDPRController> _statisticGdprController;
  TypedLogger<GoogleGdprService> _logger;
};

}  // namespace bw::Core
