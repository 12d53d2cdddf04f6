// The bridge to the app-events service. It is told of levels and ads; purchases and tutorials are not reported there.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"

namespace bw {
class IAppEventsSdk;
}

namespace bw::Core {

class IFacebookController {
 public:
  virtual ~IFacebookController() = default;

  virtual void SendPurchaseEvent(float price, std::string currency) = 0;
  virtual void SendLevelEvent(int level) = 0;
  virtual void SendTutorialEnd() = 0;
  virtual void SendSecondLocCompleted() = 0;
  virtual void SendAdWatched(double value) = 0;
  virtual void SendGDPR() = 0;
};

class FacebookController final : public IFacebookController, public Scoped {
 public:
  // Starts the SDK and reports the app's activation.
  FacebookController() { Activate(); }

  void SendPurchaseEvent(float price, std::string currency) override;
  void SendLevelEvent(int level) override;
  void SendTutorialEnd() override {}
  void SendSecondLocCompleted() override;
  void SendAdWatched(double value) override;
  void SendGDPR() override;
  void LogAchieveLevelEvent(std::string level);

 private:
  Task<> Activate();
  void LogState(std::string_view text);

  Inject<IAppEventsSdk> _sdk;
  TypedLogger<FacebookController> _logger;
};

// Reports nothing.
class MoqFacebookController : public IFacebookController {
 public:
  void SendPurchaseEvent(float, std::string) override {}
  void SendLevelEvent(int) override {}
  void SendTutorialEnd() override {}
  void SendSecondLocCompleted() override {}
  void SendAdWatched(double) override {}
  void SendGDPR() override {}
};

}  // namespace bw::Core
