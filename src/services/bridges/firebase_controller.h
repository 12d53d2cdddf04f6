// The bridge to the outside analytics service. Events that come before its SDK is ready are dropped.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw {
class IAnalyticsSdk;
}

namespace bw::Core {

// Narrower than the other bridge's interface: it takes no ad, tutorial or consent events.
class IFirebaseController {
 public:
  virtual ~IFirebaseController() = default;

  virtual void SendLevelEvent(int level) = 0;
  virtual void SendSecondLocCompleted() = 0;
  // The caller in the purchase analytics passes the store's product ids as the id, not the game's
  // own.
  virtual void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) = 0;
};

class FirebaseController final : public BaseController, public IFirebaseController {
 public:
  // Starts the SDK without waiting for it, so initialization can end while the flag is still
  // false.
  void OnInit() override { StartSdk(); }

  void SendLevelEvent(int level) override;
  void SendSecondLocCompleted() override;
  void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) override;

 private:
  Task<> StartSdk();

  Inject<IAnalyticsSdk> _sdk;
  TypedLogger<FirebaseController> _logger;
  // Set only by StartSdk, which runs from OnInit. After a failed start it stays false, since
  // nothing in this class tries again.
  bool _initialized = false;
};

// Reports nothing.
class MoqFirebaseController : public IFirebaseController {
 public:
  void SendLevelEvent(int) override {}
  void SendSecondLocCompleted() override {}
  void SendPurchaseEvent(float, const std::string&, const std::string&) override {}
};

}  // namespace bw::Core
