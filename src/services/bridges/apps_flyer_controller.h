// The bridge to the attribution service. It starts the SDK with the player's id, reports the days since install, and
// keeps the conversion data that comes back. Events that come before OnInit are dropped.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "services/bridges/apps_flyer_event_sender.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw {
struct Settings;
}

namespace bw::Core {

class IStatisticController;
class StatisticDataAccess;
struct StatisticData;

// Lets game code report events without knowing whether they go anywhere: one implementation
// forwards them, the other has empty bodies.
class IAppsFlyerController {
 public:
  virtual ~IAppsFlyerController() = default;

  // The three bank events each have a counter in the player's saved data and go out once per
  // player, not once per run.
  virtual void SendBankShowEvent() = 0;
  virtual void SendBankMoreEvent() = 0;
  virtual void SendBankOpenEvent() = 0;
  // Takes the highest completed level, not the level being started: 9 reports the start of level
  // 10. Values that are not milestones send nothing.
  virtual void SendLevelStartEvent(int maxCompletedLevel) = 0;
  // Sends on every call, with no check for repeats; a caller that wants one event per level must
  // call once per level.
  virtual void SendLevelEvent(int level) = 0;
  virtual void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) = 0;
  // Takes no count but reads it from the saved data, so the purchase must be counted there before
  // this is called.
  virtual void SendVirtualPurchaseEvent() = 0;
  virtual void SendTutorialEndEvent() = 0;
  virtual void SendSecondLocCompleted() = 0;
  virtual void SendAdWatched(double value) = 0;
  virtual void SendGDPR() = 0;
};

class AppsFlyerController final : public BaseController, public IAppsFlyerController {
 public:
  void OnInit() override;

  void SendBankShowEvent() override;
  void SendBankMoreEvent() override;
  void SendBankOpenEvent() override;
  void SendLevelStartEvent(int maxCompletedLevel) override;
  void SendLevelEvent(int level) override;
  void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) override;
  void SendVirtualPurchaseEvent() override;
  void SendTutorialEndEvent() override;
  void SendSecondLocCompleted() override;
  void SendAdWatched(double value) override;
  void SendGDPR() override;

 private:
  void SubscribeToSdk();
  void SendEventRt();
  // Pass a counter that lives in the saved data: it is raised in place and then saved with the
  // player.
  void SendOnce(const std::string& eventType, int& sendCount);
  void TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> args = {});
  void OnConversionDataSuccess(const std::string& data);
  // Needs the player's statistic data to exist, as it dereferences the pointer to it.
  StatisticData& Saved();

  Inject<IAttributionSdk> _sdk;
  Inject<Settings> _settings;
  Inject<IUserController> _userController;
  Inject<IStatisticController> _statisticController;
  Inject<StatisticDataAccess> _statisticDataAccess;
  TypedLogger<AppsFlyerController> _logger;
  AppsFlyerEventSender _sender;
  // Set in OnInit once the SDK runs. Until then TrackEvent only writes its log line.
  bool _isStarted = false;
  // Kept in memory only, so it guards against repeated callbacks within a run; whether the run is
  // an install is asked separately.
  bool _alreadySentCompleteRegistration = false;
};

// Reports nothing.
class MoqAppsflyerController : public IAppsFlyerController {
 public:
  void SendBankShowEvent() override {}
  void SendBankMoreEvent() override {}
  void SendBankOpenEvent() override {}
  void SendLevelStartEvent(int) override {}
  void SendLevelEvent(int) override {}
  void SendPurchaseEvent(float, const std::string&, const std::string&) override {}
  void SendVirtualPurchaseEvent() override {}
  void SendTutorialEndEvent() override {}
  void SendSecondLocCompleted() override {}
  void SendAdWatched(double) override {}
  void SendGDPR() override {}
};

}  // namespace bw::Core
