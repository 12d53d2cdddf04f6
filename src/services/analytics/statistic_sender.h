// Stores analytics texts and posts them from a thread of its own, one pass a second, so that no producer waits for
// the disk or the network. A text leaves the queue only when the server has taken it; what is still on its way when
// the sender ends is stored for the next run.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/async/task.h"
#include "services/analytics/statistic_database.h"
#include "services/analytics/statistic_outbox.h"

namespace bw::Core {

class IServerController;
class StatisticPoster;

class IStatisticSender {
 public:
  virtual ~IStatisticSender() = default;

  // Hands a text over for queued sending and returns at once.
  virtual void Execute(std::string eventType, std::string eventData) = 0;
  // Posts a text at once, outside the queue, and tells whether it was taken.
  virtual Task<bool> SendDeleteEventToServer(std::string eventName, std::string postData) = 0;
  virtual void Disconnect() = 0;
  virtual void SetActive(bool activate) = 0;
  virtual std::string GetAllEventTypesFromDatabase() = 0;
};

class StatisticSender final : public IStatisticSender {
 public:
  static constexpr std::chrono::milliseconds SendMsCheckDelay{1000};

  StatisticSender(std::unique_ptr<IStatisticDatabase> database, StatisticPoster& poster,
                  IServerController& serverController, std::chrono::milliseconds passInterval = SendMsCheckDelay);

  void Execute(std::string eventType, std::string eventData) override;
  Task<bool> SendDeleteEventToServer(std::string eventName, std::string postData) override;
  void Disconnect() override { _statisticDatabase->Disconnect(); }
  void SetActive(bool activate) override;
  std::string GetAllEventTypesFromDatabase() override { return _statisticDatabase->GetAllEventTypesFromDatabase(); }

 private:
  void Run(const std::stop_token& stop);
  std::vector<EventData> WaitForNextBatch(const std::stop_token& stop);

  const std::unique_ptr<IStatisticDatabase> _statisticDatabase;
  StatisticPoster& _poster;
  IServerController& _serverController;  // for the main thread only
  const std::chrono::milliseconds _passInterval;
  std::atomic<bool> _internetAvailable;  // as it was at the last hand-over

  std::mutex _mutex;
  std::vector<EventData> _eventsToAdd;
  std::condition_variable_any _sleep;
  std::jthread _sendThread;
};

}  // namespace bw::Core
