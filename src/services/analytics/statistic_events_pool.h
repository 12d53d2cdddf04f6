// One record of each kind, reused from event to event. A record is never cleared: what a producer does not write
// keeps the value of the previous event of its kind. Main thread only.
#pragma once

#include <tuple>

#include "services/analytics/statistic_events.h"

namespace bw::Core {

class StatisticEventsPool {
 public:
  template <class Record>
  Record& GetEventByType() {
    return std::get<Record>(_events);
  }

 private:
  std::tuple<StatisticEventActions, StatisticEventEnter, StatisticEventError, StatisticEventLoading,
             StatisticEventOnline, StatisticEventRealPurchase, StatisticEventInstall, StatisticEventCapabilities>
      _events;
};

}  // namespace bw::Core
