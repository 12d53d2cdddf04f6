// The small producers of analytics records: sessions, loading steps, the device, and real purchases.
#pragma once

#include <string>

#include "services/analytics/first_stage_statistic_controller.h"
#include "shell/frame/coroutine_helper.h"

namespace bw {
class IDevice;
}

namespace bw::Core {

class StatisticErrorsController;

// Begins a new session when the game regains the focus, and keeps the time spent in the game stored.
class StatisticEnterController final : public FirstStageStatisticController,
                                       public IOnApplicationFocus,
                                       public IOnApplicationQuit {
 public:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  void BeginSession();

  Inject<StatisticErrorsController> _statisticErrorsController;
  bool _focusLost = false;
};

class StatisticLoadingController final : public FirstStageStatisticController {
 public:
  void SendLoadingEventByMode(std::string mode);
};

class StatisticCapabilitiesController final : public FirstStageStatisticController {
 public:
  void SendCapabilities();

 private:
  Inject<IDevice> _device;
};

class StatisticPurchaseController final : public FirstStageStatisticController {
 public:
  void SendPurchaseEvent(float price, std::string currency, std::string productId, std::string internalId, bool isTest);
};

}  // namespace bw::Core
