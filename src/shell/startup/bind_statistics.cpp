/*
 * Registers the analytics classes with the container. Most are published by class, which Runner
 * relies on when it injects the GDPR, loading and capabilities controllers directly.
 */
#include "engine/core/container.h"
#include "services/analytics/statistic_actions_controller.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_errors_controller.h"
#include "services/analytics/statistic_events_pool.h"
#include "services/analytics/statistic_gdpr_controller.h"
#include "services/analytics/statistic_poster.h"
#include "services/analytics/statistic_producers.h"
#include "shell/startup/game_installer.h"

namespace bw::Core {

void BindStatistics(Container& container) {
  // Found by its interface only; Runner injects IStatisticController to initialise it and to ask
  // whether this is a new installation.
  container.BindInterface<IStatisticController, StatisticController>();
  container.BindInterfacesAndSelf<StatisticErrorsController>();
  container.BindSelf<StatisticPoster>();
  container.BindSelf<StatisticEventsPool>();
  container.BindSelf<StatisticActionsController>();
  container.BindSelf<StatisticLoadingController>();
  container.BindSelf<StatisticGDPRController>();
  container.BindSelf<StatisticDataAccess>();
  // The focus and quit interfaces are named outright, so that this controller is also found as a
  // receiver of those two events.
  container.BindInterfacesAndSelf<StatisticEnterController, IOnApplicationFocus, IOnApplicationQuit>();
  container.BindSelf<StatisticCapabilitiesController>();
  container.BindSelf<StatisticPurchaseController>();
}

}  // namespace bw::Core
