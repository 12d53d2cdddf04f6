#include "services/analytics/statistic_outbox.h"

#include "services/analytics/statistic_database.h"
#include "shell/util/strings.h"

namespace bw::Core {

StatisticOutbox::StatisticOutbox(IStatisticDatabase& database) : _database(database) {
  std::vector<DataBaseResult> rows = database.GetAllRows();
  _logger.Log("Events count from db: {0}", rows.size());
  for (DataBaseResult& row : rows)
    _pending.push_back({std::move(row.EventType), std::move(row.EventPostData), std::move(row.Hash)});
}

// A text that cannot be stored is still posted from memory.
void StatisticOutbox::Store(std::vector<EventData> batch) {
  for (EventData& added : batch) {
    try {
      added.Hash = MD5::CreateMD5(added.Data);
      const EventData& event = _pending.emplace_back(std::move(added));
      _database.AddToDatabase(event.Type, event.Data, event.Hash);
    } catch (const std::exception& error) {
      _logger.LogWarn("Statistic loop add to database error: {0}", error.what());
    }
  }
}

void StatisticOutbox::SendDue(const Post& post, const std::stop_token& stop) {
  std::vector<EventData> remaining;
  for (EventData& event : _pending)
    if (stop.stop_requested() || !TrySend(event, post)) remaining.push_back(std::move(event));
  _pending = std::move(remaining);
}

bool StatisticOutbox::TrySend(EventData& event, const Post& post) {
  if (event.DelayToTryAgain > 0) {
    --event.DelayToTryAgain;
    return false;
  }
  try {
    if (!post(event)) {
      event.DelayToTryAgain = SentDelay;
      return false;
    }
    _database.RemoveRowByHash(event.Hash);
    return true;
  } catch (const std::exception& error) {
    _logger.LogWarn("Statistic loop send error: {0}", error.what());
    return false;
  }
}

}  // namespace bw::Core
