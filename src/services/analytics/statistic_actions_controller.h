// The one call with which every feature reports what happens in it. See action_event.h for how it reads.
#pragma once

#include "services/analytics/action_event.h"
#include "services/analytics/action_vocabulary.h"
#include "services/analytics/first_stage_statistic_controller.h"

namespace bw::Core {

class StatisticActionsController : public FirstStageStatisticController {
 public:
  virtual ~StatisticActionsController() = default;

  virtual void SendActionsEvent(const ActionEvent& event);
};

}  // namespace bw::Core
