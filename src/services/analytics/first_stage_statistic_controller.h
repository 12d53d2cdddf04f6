// The base of everything that produces analytics records: it numbers a record, fills its header and sends it.
#pragma once

#include <cstdint>

#include "engine/core/inject.h"

namespace bw {
struct Settings;
}

namespace bw::Core {

class IStatisticController;
class StatisticDataAccess;
class StatisticEventsPool;
struct FirstCommonFields;

struct IncrementalData {
  int Index = 0;          // the event's running number
  std::int64_t Time = 0;  // milliseconds since the session began
};

class FirstStageStatisticController {
 protected:
  IncrementalData IncrementEvent();
  // The record's own fields are the caller's to fill first.
  void Send(FirstCommonFields& record, IncrementalData data);
  void Send(FirstCommonFields& record) { Send(record, IncrementEvent()); }
  void SendEnter(IncrementalData data);

  Inject<StatisticDataAccess> _statisticDataAccess;
  Inject<IStatisticController> _statisticController;
  Inject<StatisticEventsPool> _statisticEventsPool;
  Inject<Settings> _settings;

 private:
  void FirstStagePopulate(FirstCommonFields& record, IncrementalData data);
  void PopulatePlayer(FirstCommonFields& record);
};

}  // namespace bw::Core
