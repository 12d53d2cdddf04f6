// Hands requests straight to the built-in back end, with no socket and no thread in between. Every answer is there
// when the next frame looks for it, so play on a stepped clock repeats exactly.
#pragma once

#include <atomic>

#include "engine/platform/http_transport.h"

namespace bw {

class BackEnd;

class DirectTransport final : public IHttpTransport {
 public:
  static constexpr const char* Address = "http://127.0.0.1";

  explicit DirectTransport(BackEnd& backEnd) : _backEnd(backEnd) {}

  void SetOffline(bool isOffline) { _isOffline = isOffline; }

  bool IsNetworkReachable() const override { return !_isOffline; }
  std::unique_ptr<IHttpExchange> Start(HttpRequest request) override;
  HttpResponse Send(const HttpRequest& request, std::stop_token stop) override;

 private:
  BackEnd& _backEnd;
  std::atomic<bool> _isOffline = false;
};

}  // namespace bw
