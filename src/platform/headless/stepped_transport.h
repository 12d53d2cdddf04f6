// HTTP for a stepped clock: every exchange is over before the next frame, so a seeded game repeats exactly. The
// built-in back end is called directly; only a host that the settings name is reached through a socket.
#pragma once

#include <atomic>

#include "engine/platform/http_transport.h"

namespace bw {

class BackEnd;

class SteppedTransport final : public IHttpTransport {
 public:
  static constexpr std::string_view BackEndAddress = "http://back-end.invalid";

  SteppedTransport(BackEnd& backEnd, IHttpTransport& sockets, bool isOffline)
      : _backEnd(backEnd), _sockets(sockets), _isOffline(isOffline) {}

  void SetOffline(bool isOffline) { _isOffline = isOffline; }

  bool IsNetworkReachable() const override { return !_isOffline; }
  std::unique_ptr<IHttpExchange> Start(HttpRequest request) override;
  HttpResponse Send(const HttpRequest& request, std::stop_token stop) override;

 private:
  BackEnd& _backEnd;
  IHttpTransport& _sockets;
  std::atomic<bool> _isOffline;
};

}  // namespace bw
