#include "platform/local/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;
using Limits = LoopbackServer::Limits;

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t ReadChunkBytes = 4096;

// The body that a request announces: none, a length, or one that cannot be read as a length.
std::optional<std::size_t> DeclaredLength(const httplib::Request& request) {
  if (!request.has_header("Content-Length")) return 0;
  const std::string text = request.get_header_value("Content-Length");
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return length;
}

bool IsTooLarge(const httplib::Request& request, const Limits& limits) {
  const std::optional<std::size_t> length = DeclaredLength(request);
  return !length || *length > limits.MostBodyBytes;
}

// When the connection that a worker is handling was accepted.
thread_local Clock::time_point AcceptedAt;

// The server's workers, each told when the connection it takes was accepted: a connection's time runs while it waits
// for a worker, so that however many slow ones are ahead of a request, they are gone within their limits.
class StampedPool final : public httplib::TaskQueue {
 public:
  explicit StampedPool(std::size_t workers) : _pool(workers) {}

  void enqueue(std::function<void()> task) override {
    _pool.enqueue([task = std::move(task), accepted = Clock::now()] {
      AcceptedAt = accepted;
      task();
    });
  }
  void shutdown() override { _pool.shutdown(); }

 private:
  httplib::ThreadPool _pool;
};

// One connection's socket, read and written under the connection's limits. Past its time or its bytes, a read or a
// write fails as if the peer had gone, and the server drops the connection. Past the request's time what has already
// come is still read, though nothing more is waited for, so that a whole request that waited for a worker is answered.
class LimitedStream final : public httplib::Stream {
 public:
  LimitedStream(int socket, const Limits& limits, Clock::time_point accepted)
      : _socket(socket),
        _limits(limits),
        _accepted(accepted),
        _deadline(accepted + limits.HeadTime),
        _bytesLeft(limits.MostHeadBytes) {}

  // The headers have come. A body may carry chunk lines and trailers beside its bytes, hence the head's allowance.
  void BeginBody(const httplib::Request& request) {
    _deadline = _accepted + _limits.HeadTime + _limits.BodyTime;
    _bytesLeft = IsTooLarge(request, _limits) ? 0 : _limits.MostBodyBytes + _limits.MostHeadBytes;
  }

  bool is_readable() const override { return _start < _end || Wait(POLLIN, _deadline); }
  bool is_writable() const override { return WaitToWrite(); }

  ssize_t read(char* data, size_t size) override {
    if (_bytesLeft == 0) return -1;
    if (_start == _end && !Fill()) return -1;
    const std::size_t count = std::min({size, _end - _start, _bytesLeft});
    std::memcpy(data, _buffer.data() + _start, count);
    _start += count;
    _bytesLeft -= count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* data, size_t size) override {
    for (std::size_t sent = 0; sent < size;) {
      if (!WaitToWrite()) return -1;
      const ssize_t count = send(_socket, data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (count <= 0) return -1;
      sent += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
  socket_t socket() const override { return _socket; }

 private:
  bool Fill() {
    while (Wait(POLLIN, _deadline)) {
      const ssize_t count = recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (count <= 0) return false;
      _start = 0;
      _end = static_cast<std::size_t>(count);
      return true;
    }
    return false;
  }

  // The answer's time begins with its first byte.
  Clock::time_point AnswerDeadline() const {
    if (!_answerDeadline) _answerDeadline = Clock::now() + _limits.AnswerTime;
    return *_answerDeadline;
  }

  // An answer is never written past its time.
  bool WaitToWrite() const { return Clock::now() < AnswerDeadline() && Wait(POLLOUT, AnswerDeadline()); }

  // Whether the socket is ready for the events before the deadline, or at once past it; a closed or failed socket is
  // ready, so that the call that follows finds out.
  bool Wait(short events, Clock::time_point deadline) const {
    while (true) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd ready{.fd = _socket, .events = events, .revents = 0};
      const int count = poll(&ready, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
      if (count > 0) return true;
      if (count == 0 || errno != EINTR) return false;
    }
  }

  void Name(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (query(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
      return;
    ip = host.data();
    port = std::atoi(service.data());
  }

  const int _socket;
  const Limits& _limits;
  const Clock::time_point _accepted;
  Clock::time_point _deadline;
  mutable std::optional<Clock::time_point> _answerDeadline;
  std::size_t _bytesLeft;
  std::array<char, ReadChunkBytes> _buffer{};
  std::size_t _start = 0, _end = 0;
};

// The server's own handling of a connection, with the connection's socket under its limits.
class LimitedServer final : public httplib::Server {
 public:
  explicit LimitedServer(const Limits& limits) : _limits(limits) {
    // A body that is too large is refused as soon as its headers say so, and a client that asks before it sends
    // learns it before it sends anything.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!IsTooLarge(request, _limits)) return HandlerResponse::Unhandled;
      response.status = 413;
      return HandlerResponse::Handled;
    });
    set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!IsTooLarge(request, _limits)) return 100;
      response.status = 413;
      return response.status;
    });
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    {
      LimitedStream stream(socket, _limits, AcceptedAt);
      bool closed = false;
      process_request(stream, true, closed, [&stream](httplib::Request& request) { stream.BeginBody(request); });
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
  }

  const Limits _limits;
};

httplib::Server::Handler Route(HttpMethod method, LoopbackServer::Handler handler, std::size_t mostBodyBytes) {
  return [method, handler = std::move(handler), mostBodyBytes](const httplib::Request& request,
                                                               httplib::Response& response) {
    // A chunked body has no length to refuse it by before it is read.
    if (request.body.size() > mostBodyBytes) {
      response.status = 413;
      return;
    }
    const HttpResponse answer = handler(method, request.path, request.body);
    response.status = answer.Status;
    response.set_content(answer.Body, answer.ContentType.empty() ? "text/plain" : answer.ContentType);
  };
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler, Limits limits) : _server(std::make_unique<LimitedServer>(limits)) {
  _server->new_task_queue = [workers = limits.Workers] { return new StampedPool(workers); };
  _server->set_tcp_nodelay(true);
  _server->set_socket_options([](auto) {});  // by default other processes could share the port
  _server->Get(".*", Route(HttpMethod::Get, handler, limits.MostBodyBytes));
  _server->Post(".*", Route(HttpMethod::Post, handler, limits.MostBodyBytes));

  const int port = _server->bind_to_any_port(Loopback);
  if (port < 0) throw std::runtime_error("No free port on the loopback interface");
  _address = fmt::format("http://{}:{}", Loopback, port);
  _listener = std::jthread([this] { _server->listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { _server->stop(); }

}  // namespace bw
