// An HTTP server on a free port of the loopback interface, for as long as the object lives. The handler is called
// on the server's own threads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/http_transport.h"

namespace httplib {
class Server;
}

namespace bw {

class LoopbackServer {
 public:
  using Handler = std::function<HttpResponse(HttpMethod method, std::string_view path, std::string_view body)>;

  // Throws when no port can be had.
  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  // "http://127.0.0.1:<port>"
  const std::string& Address() const { return _address; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _address;
  std::jthread _listener;
};

}  // namespace bw
