#include "drive/hostile_load.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bw::drive {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

RawClient::RawClient(const std::string& address) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in to{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
  to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (connect(_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(_socket);
    throw std::runtime_error("connect");
  }
  // A server that takes nothing more must not hold its client for ever.
  const timeval sendLimit{.tv_sec = 1, .tv_usec = 0};
  setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
}

RawClient::RawClient(RawClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

RawClient::~RawClient() {
  if (_socket >= 0) close(_socket);
}

bool RawClient::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::optional<std::string> RawClient::ReadUntilClosed(std::chrono::milliseconds limit) {
  std::string text;
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, 10) <= 0) continue;
    char buffer[4096];
    const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return std::nullopt;
}

namespace {

std::string Head(std::string_view extra) {
  return fmt::format("POST /android/event/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", extra);
}

// Posts `head` and then `piece` until the whole has gone or the server drops it, and again, until stopped.
std::jthread Huge(const std::string& address, std::string head, std::string piece) {
  return std::jthread([&address, head = std::move(head), piece = std::move(piece)](std::stop_token stop) {
    while (!stop.stop_requested()) {
      RawClient client(address);
      for (std::size_t sent = 0; sent < HostileLoad::PostedBytes && !stop.stop_requested(); sent += piece.size())
        if (!client.Send(sent == 0 ? head : piece)) break;
    }
  });
}

}  // namespace

HostileLoad::HostileLoad(std::string address) : _address(std::move(address)) {
  _slow = std::jthread([this](std::stop_token stop) {
    std::vector<std::optional<RawClient>> clients(6);
    while (!stop.stop_requested()) {
      for (auto& client : clients)
        if (!client || !client->Send("X-Slow: 1\r\n")) client.emplace(_address).Send("GET /projects/a HTTP/1.1\r\n");
      for (int tick = 0; tick < 30 && !stop.stop_requested(); ++tick) std::this_thread::sleep_for(100ms);
    }
  });
  const std::string block(1 << 20, 'x');
  _announced = Huge(_address, Head(fmt::format("Content-Length: {}\r\n", PostedBytes)), block);
  _chunked = Huge(_address, Head("Transfer-Encoding: chunked\r\n"), fmt::format("{:x}\r\n{}\r\n", block.size(), block));
}

}  // namespace bw::drive
