// What a hostile process on the same machine sends a server on the loopback: raw connections that write whatever they
// like, slowly or without end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace bw::drive {

// A client that writes whatever it likes on a raw connection to 127.0.0.1.
class RawClient {
 public:
  explicit RawClient(const std::string& address);
  RawClient(RawClient&& other) noexcept;
  RawClient& operator=(RawClient&&) = delete;
  ~RawClient();

  // False once the server has dropped the connection.
  bool Send(std::string_view bytes);

  // What the server wrote before it closed the connection, if it closed it within the time.
  std::optional<std::string> ReadUntilClosed(std::chrono::milliseconds limit);

 private:
  int _socket;
};

// Six connections that each send a header line every three seconds, and a gigabyte and a half posted as fast as the
// server takes it, announced and chunked, each posted again once it is dropped or done. It starts at once, and stops
// when it is destroyed.
class HostileLoad {
 public:
  explicit HostileLoad(std::string address);
  HostileLoad(const HostileLoad&) = delete;
  HostileLoad& operator=(const HostileLoad&) = delete;

  static constexpr std::size_t PostedBytes = std::size_t{3} << 29;

 private:
  std::string _address;
  std::jthread _slow, _announced, _chunked;
};

}  // namespace bw::drive
