/*
 * Keeps analytics texts until a post succeeds: in the database when it can store them, otherwise
 * in `_unstored`. Store adds a batch; a SendDue pass posts the stored rows oldest first, then the
 * unstored texts, and removes what was taken. `_delays` carries the waits of failed rows from one
 * pass to the next, and one failure count covers both sources.
 */
#include "services/analytics/statistic_outbox.h"

#include "services/analytics/statistic_database.h"
#include "shell/util/strings.h"

namespace bw::Core {

// Opens the database at once, on the sender's thread, and leaves what earlier runs stored where it is.
StatisticOutbox::StatisticOutbox(IStatisticDatabase& database) : _database(database) {
  _logger.Log("Events count from db: {0}", database.CountRows());
}

StatisticOutbox::~StatisticOutbox() {
  if (_dropped > 0) _logger.LogWarn("{0} analytics texts were dropped while the disk was nearly full", _dropped);
}

// A text that cannot be stored is still posted from memory.
void StatisticOutbox::Store(std::vector<EventData> batch) {
  if (batch.empty()) return;
  for (EventData& added : batch) {
    try {
      if (!_database.HasRoomFor(added.Type.size() + added.Data.size())) {
        // Logged at the first drop alone; the total follows when a text fits again. Three drops
        // give this line once, then a count of 3.
        if (_dropped++ == 0) _logger.LogWarn("The disk is nearly full: new analytics texts are dropped");
        continue;
      }
      if (_dropped > 0) {
        _logger.LogWarn("{0} analytics texts were dropped while the disk was nearly full", std::exchange(_dropped, 0));
      }
      added.Hash = MD5::CreateMD5(added.Data);
      if (_database.AddToDatabase(added.Type, added.Data, added.Hash)) continue;
      // Counted before the move empties the text. Data alone counts, here and at each removal, so
      // the sum stays in step with the deque.
      _unstoredBytes += added.Data.size();
      _unstored.push_back(std::move(added));
      while (_unstoredBytes > SqLiteController::MostBytes && !_unstored.empty()) {
        _unstoredBytes -= _unstored.front().Data.size();
        _unstored.pop_front();
      }
    } catch (const std::exception& error) {
      _logger.LogWarn("Statistic loop add to database error: {0}", error.what());
    }
  }
  _database.FoldLog();
}

void StatisticOutbox::SendDue(const Post& post, const std::stop_token& stop) {
  int failures = 0;
  const auto due = [&] { return !stop.stop_requested() && failures < MostFailuresAPass; };
  const auto send = [&](EventData& event) {
    // A post that the server did not take sets 5: the next five passes count it down to 0 without
    // posting, and the sixth tries again. Sitting out is not a failure and uses up none of the
    // pass's allowance.
    if (event.DelayToTryAgain > 0) {
      --event.DelayToTryAgain;
      return false;
    }
    if (TrySend(event, post)) return true;
    ++failures;
    return false;
  };

  std::map<std::int64_t, int> delays;
  std::int64_t reached = 0;
  bool removed = false;
  // Paging goes by the last row id, so rows removed on the way shift nothing. With 150 rows and no
  // failure the pages hold 64, 64 and 22, and an empty one ends the loop.
  for (std::vector<DataBaseResult> page; due() && !(page = _database.GetRowsAfter(reached, PageRows)).empty();) {
    for (DataBaseResult& row : page) {
      // Left before `reached` moves, so this row counts as not reached and keeps its wait.
      if (!due()) break;
      reached = row.PendingId;
      const auto delay = _delays.find(row.PendingId);
      EventData event{.Type = std::move(row.EventType),
                      .Data = std::move(row.EventPostData),
                      .Hash = std::move(row.Hash),
                      .DelayToTryAgain = delay == _delays.end() ? 0 : delay->second};
      if (send(event)) {
        try {
          _database.RemoveRow(row.PendingId);
          removed = true;
        } catch (const std::exception& error) {
          _logger.LogWarn("Statistic loop send error: {0}", error.what());
        }
      } else if (event.DelayToTryAgain > 0) {
        delays[row.PendingId] = event.DelayToTryAgain;
      }
    }
  }
  // Those that this pass did not reach keep what they still sit out; those that are gone from the queue are forgotten.
  delays.insert(_delays.upper_bound(reached), _delays.end());
  _delays = std::move(delays);
  if (removed) _database.FoldLog();

  for (auto event = _unstored.begin(); event != _unstored.end();) {
    // Once the pass is stopped or has used up its failures, `send` is not called, so the remaining
    // waits are not counted down either.
    if (!due() || !send(*event)) {
      ++event;
      continue;
    }
    _unstoredBytes -= event->Data.size();
    event = _unstored.erase(event);
  }
}

bool StatisticOutbox::TrySend(EventData& event, const Post& post) {
  try {
    if (post(event)) return true;
    event.DelayToTryAgain = SentDelay;
  } catch (const std::exception& error) {
    _logger.LogWarn("Statistic loop send error: {0}", error.what());
  }
  return false;
}

}  // namespace bw::Core
