// The analytics texts that the server has not taken yet, in the order in which they go out: those left by earlier
// runs, then the new ones. It mirrors the database and belongs to the sender's thread alone.
#pragma once

#include <functional>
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

  // Reads what earlier runs left in the database.
  explicit StatisticOutbox(IStatisticDatabase& database);

  void Store(std::vector<EventData> batch);
  // One pass: posts every text that is due, and forgets those that were taken.
  void SendDue(const Post& post, const std::stop_token& stop);

 private:
  bool TrySend(EventData& event, const Post& post);

  TypedLogger<StatisticSender> _logger;
  IStatisticDatabase& _database;
  std::vector<EventData> _pending;
};

}  // namespace bw::Core
