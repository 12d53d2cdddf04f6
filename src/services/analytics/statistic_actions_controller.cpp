#include "services/analytics/statistic_actions_controller.h"

#include "services/analytics/statistic_events_pool.h"

namespace bw::Core {

void StatisticActionsController::SendActionsEvent(const ActionEvent& event) {
  auto& record = _statisticEventsPool->GetEventByType<StatisticEventActions>();
  record.name1 = event.name1.Value;
  record.name2 = event.name2.Value;
  record.name3 = event.name3.Value;
  record.action = event.action.Value;
  record.uuid1 = event.uuid1.Value;
  record.uuid2 = event.uuid2.Value;
  record.uuid3 = event.uuid3.Value;
  record.int1 = event.int1.Value;
  record.int2 = event.int2.Value;
  record.int3 = event.int3.Value;
  record.int4 = event.int4.Value;
  record.int5 = event.int5.Value;
  record.int6 = event.int6.Value;
  record.int7 = event.int7.Value;
  record.int8 = event.int8.Value;
  record.int9 = event.int9.Value;
  record.int10 = event.int10.Value;
  record.int11 = event.int11.Value;
  record.int12 = event.int12.Value;
  record.str1 = event.str1.Value;
  record.str2 = event.str2.Value;
  record.str3 = event.str3.Value;
  record.str4 = event.str4.Value;
  record.str5 = event.str5.Value;
  record.str6 = event.str6.Value;
  record.str7 = event.str7.Value;
  record.str8 = event.str8.Value;
  record.str9 = event.str9.Value;
  record.str10 = event.str10.Value;
  record.str11 = event.str11.Value;
  record.str12 = event.str12.Value;
  Send(record);
}

}  // namespace bw::Core
