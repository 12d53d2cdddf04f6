// The one door to the marketing SDKs: passes each event to the bridges that take it. A dev build sends nothing.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "shell/logging/logger.h"

namespace bw {
class IPreferences;
}

namespace bw::Core {

class IAppsFlyerController;
class IFacebookController;
class IFirebaseController;

class IExternalController {
 public:
  virtual ~IExternalController() = default;

  // A run was won in that location.
  virtual void SendLevel(int level) = 0;
  virtual void SendPurchase(float value, const std::string& currency, const std::string& id) = 0;
  virtual void SendAdWatched(double value) = 0;
  virtual void SendSecondLocCompleted() = 0;
  // The consent step has ended. It is reported once for each installation.
  virtual void SendGDPR() = 0;
};

class ExternalController final : public IExternalController {
 public:
  void SendLevel(int level) override;
  void SendPurchase(float value, const std::string& currency, const std::string& id) override;
  void SendAdWatched(double value) override;
  void SendSecondLocCompleted() override;
  void SendGDPR() override;

 private:
  Inject<IFacebookController> _facebookController;
  Inject<IAppsFlyerController> _appsFlyerController;
  Inject<IFirebaseController> _firebaseController;
  Inject<IPreferences> _preferences;
  TypedLogger<ExternalController> _logger;
};

}  // namespace bw::Core
