#include "platform/local/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace bw {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t WorkerCount = 3;

httplib::Server::Handler Route(HttpMethod method, LoopbackServer::Handler handler) {
  return [method, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    const HttpResponse answer = handler(method, request.path, request.body);
    response.status = answer.Status;
    response.set_content(answer.Body, answer.ContentType.empty() ? "text/plain" : answer.ContentType);
  };
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : _server(std::make_unique<httplib::Server>()) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
  _server->set_keep_alive_max_count(1);
  _server->set_tcp_nodelay(true);
  _server->set_socket_options([](auto) {});  // by default other processes could share the port
  _server->Get(".*", Route(HttpMethod::Get, handler));
  _server->Post(".*", Route(HttpMethod::Post, handler));

  const int port = _server->bind_to_any_port(Loopback);
  if (port < 0) throw std::runtime_error("No free port on the loopback interface");
  _address = fmt::format("http://{}:{}", Loopback, port);
  _listener = std::jthread([this] { _server->listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { _server->stop(); }

}  // namespace bw
