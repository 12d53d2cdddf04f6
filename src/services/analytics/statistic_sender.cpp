/*
 * Passes texts from the calling thread to a sending thread through a vector under a mutex. Each
 * round of the thread waits out the interval, takes the whole batch, stores it in the outbox and
 * then, if the internet was there, sends what is due. Delete events skip the queue and go straight
 * to the poster.
 */
#include "services/analytics/statistic_sender.h"

#include "net/time/server_controller.h"
#include "services/analytics/statistic_poster.h"

namespace bw::Core {

// The thread is the last member, so it starts once everything Run uses is built, and it is stopped
// and joined before any of that is destroyed.
StatisticSender::StatisticSender(std::unique_ptr<IStatisticDatabase> database, StatisticPoster& poster,
                                 IServerController& serverController, std::chrono::milliseconds passInterval)
    : _statisticDatabase(std::move(database)),
      _poster(poster),
      _serverController(serverController),
      _passInterval(passInterval),
      _internetAvailable(serverController.CheckInternet()),
      _sendThread([this](const std::stop_token& stop) { Run(stop); }) {}

void StatisticSender::Execute(std::string eventType, std::string eventData) {
  _internetAvailable = _serverController.CheckInternet();
  const std::scoped_lock lock(_mutex);
  _eventsToAdd.push_back({.Type = std::move(eventType), .Data = std::move(eventData)});
}

Task<bool> StatisticSender::SendDeleteEventToServer(std::string eventName, std::string postData) {
  return _poster.SendInBackground(std::move(eventName), std::move(postData));
}

void StatisticSender::SetActive(bool activate) { _poster.SetActive(activate); }

void StatisticSender::Run(const std::stop_token& stop) {
  StatisticOutbox outbox(*_statisticDatabase);
  const auto post = [&](const EventData& event) { return _poster.SendRequest(event.Type, event.Data, stop).Success; };
  while (!stop.stop_requested()) {
    outbox.Store(WaitForNextBatch(stop));
    if (_internetAvailable) outbox.SendDue(post, stop);
  }
  // Picks up texts added after the loop's last batch. With the stop already requested the wait
  // returns at once, and the texts are stored but not sent.
  outbox.Store(WaitForNextBatch(stop));
}

// Nothing but a stop cuts the wait short.
std::vector<EventData> StatisticSender::WaitForNextBatch(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // The wait releases the mutex, so Execute can add texts meanwhile, and holds it again for the
  // exchange.
  _sleep.wait_for(lock, stop, _passInterval, [] { return false; });
  return std::exchange(_eventsToAdd, {});
}

}  // namespace bw::Core
