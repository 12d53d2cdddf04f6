// Reports the start of the game and a sign of life every minute; and the steps of consent, which are posted at once,
// past the queue, and say as little about the player as they can.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "services/analytics/first_stage_statistic_controller.h"

namespace bw::Core {

class IServerController;
class StatisticPoster;

class StatisticGDPRController : public FirstStageStatisticController, public Scoped {
 public:
  // "install" on the first launch, then "enter", then "online" now and every minute.
  void SendInstallOrEnter();
  // Works before analytics have started. A post that fails is not repeated.
  void SendGdprEvent(const std::string& actionName, const std::string& actionType, int version);

 private:
  Task<> SendOnline();

  Inject<IServerController> _serverController;
  Inject<StatisticPoster> _poster;
};

}  // namespace bw::Core
