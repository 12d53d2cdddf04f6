// An HTTP server on a free port of the loopback interface, for as long as the object lives. The handler is called
// on the server's own threads. Whoever connects gets one request a connection, within the limits below: a request
// that is too large or too slow is dropped before it reaches the handler, so that no client can hold the server's
// memory or all of its workers.
#pragma once

#include <chrono>
#include <cstddef>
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

  struct Limits {
    // The request line and its headers.
    std::size_t MostHeadBytes = 64 << 10;
    // The largest record that the game posts is an analytics event of about a kilobyte; a saved game of a late
    // player, were it ever sent, is under a hundred.
    std::size_t MostBodyBytes = 256 << 10;
    // From when the connection is accepted, waiting for a worker included, to the end of the headers; then the body
    // has what is left of that and its own time. Together well within the game's time check, so that the slow
    // connections ahead of its request are gone before it gives up.
    std::chrono::milliseconds HeadTime{1000};
    std::chrono::milliseconds BodyTime{1000};
    // For the whole answer, from its first byte, whatever it is. The largest, a content pack of the archive limit,
    // takes well under a second on loopback; a client that reads slowly or not at all holds a worker no longer than
    // this, so that the game's time check, queued behind it, is still answered.
    std::chrono::milliseconds AnswerTime{2000};
    // Enough that the game's own requests find one free while a few clients hold theirs as long as the limits allow.
    std::size_t Workers = 8;
  };

  // Throws when no port can be had.
  explicit LoopbackServer(Handler handler) : LoopbackServer(std::move(handler), Limits{}) {}
  LoopbackServer(Handler handler, Limits limits);
  ~LoopbackServer();

  // "http://127.0.0.1:<port>"
  const std::string& Address() const { return _address; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _address;
  std::jthread _listener;
};

}  // namespace bw
