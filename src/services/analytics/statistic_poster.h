// Posts one analytics text to the game's server and tells whether it was taken. Releases post under "/android/"
// on the host, other builds under "/test/". Every post that goes out carries the next value of the send counter.
#pragma once

#include <atomic>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/platform/http_transport.h"

namespace bw::Core {

struct RequestResult {
  bool Success = false;
  std::string Response;
};

class StatisticPoster : public Scoped {
 public:
  StatisticPoster();

  // For any thread: blocks for up to five seconds.
  RequestResult SendRequest(std::string_view serverName, std::string_view postData, std::stop_token stop);
  // For the main thread: holds no frame up.
  Task<bool> SendInBackground(std::string serverName, std::string postData);

  // While inactive, every post fails at once.
  void SetActive(bool isActive) { _isActive = isActive; }

 private:
  HttpRequest MakeRequest(std::string_view serverName, std::string_view postData);
  RequestResult Judge(HttpResponse response) const;

  IHttpTransport& _transport;
  const std::string _serverUrl;
  std::atomic<bool> _isActive = true;
  std::atomic<int> _sendCounter = 0;
};

}  // namespace bw::Core
