// The analytics texts that the server has not taken yet, in the order in which they go out: those left by earlier
// runs, then the new ones. They wait in the database, which is read a page at a time, so that a long offline spell
// costs no memory. It belongs to the sender's thread alone.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "shell/logging/logger.h"

namespace bw::Core {

class IStatisticDatabase;
class StatisticSender;

struct EventData {
  std::string Type;  // the record's server name
  std::string Data;
  std::string Hash;
  int DelayToTryAgain = 0;  // passes still to sit out after a failed post
};

class StatisticOutbox {
 public:
  // True when the server has taken the text.
  using Post = std::function<bool(const EventData&)>;

  static constexpr int SentDelay = 5;
  // Rows read from the database at a time.
  static constexpr int PageRows = 64;
  // After this many failed posts the host is taken to be unwell, and the rest of the queue waits for the next pass.
  static constexpr int MostFailuresAPass = 8;

  explicit StatisticOutbox(IStatisticDatabase& database);
  ~StatisticOutbox();
  StatisticOutbox(const StatisticOutbox&) = delete;
  StatisticOutbox& operator=(const StatisticOutbox&) = delete;

  // While the disk has no room beside the save's, new texts are dropped, those already queued kept, and the log counts
  // the dropped ones when there is room again.
  void Store(std::vector<EventData> batch);
  // One pass: posts every text that is due, and forgets those that were taken.
  void SendDue(const Post& post, const std::stop_token& stop);

 private:
  // True when the text was taken; false when it failed, and then it sits out `SentDelay` passes.
  bool TrySend(EventData& event, const Post& post);

  TypedLogger<StatisticSender> _logger;
  IStatisticDatabase& _database;
  // The passes that each stored text which failed still sits out, by its row. Only failures are here, so few.
  std::map<std::int64_t, int> _delays;
  // Texts that the database could not store, posted from memory, and no more of them than the queue's bound.
  std::deque<EventData> _unstored;
  std::size_t _unstoredBytes = 0;
  // Texts dropped for want of room since there was room last.
  std::int64_t _dropped = 0;
};

}  // namespace bw::Core
