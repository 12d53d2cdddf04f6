#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "bench/measure.h"
#include "platform/local/back_end.h"
#include "platform/local/back_end_process.h"
#include "platform/local/loopback_server.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/temp_folder.h"

namespace bw::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t GigabyteAndAHalf = std::size_t{3} << 29;

// A client that writes whatever it likes on a raw connection, and never reads.
class RawClient {
 public:
  explicit RawClient(const std::string& address) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in to{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (connect(_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) throw std::runtime_error("connect");
    const timeval sendLimit{.tv_sec = 1, .tv_usec = 0};
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(_socket); }

  // False once the server has dropped the connection.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

 private:
  int _socket;
};

std::string Head(std::string_view extra) {
  return fmt::format("POST /android/event/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", extra);
}

double ResidentMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return static_cast<double>(std::stoll(line.substr(6))) / 1024;
  throw std::runtime_error("no resident size");
}

// As a hostile process on the same machine would: six connections that each send a header line every three seconds,
// and a gigabyte and a half posted as fast as the back end takes it, announced and chunked. The most that the back
// end holds over eight seconds of it, while the game checks the time.
double HostileBackEndMegabytes() {
  const TempFolder folder;
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  const BackEndProcess process(backEnd);
  const std::string address = process.Address();

  std::jthread slow([&](std::stop_token stop) {
    std::vector<std::optional<RawClient>> clients(6);
    while (!stop.stop_requested()) {
      for (auto& client : clients)
        if (!client || !client->Send("X-Slow: 1\r\n")) client.emplace(address).Send("GET /projects/a HTTP/1.1\r\n");
      for (int tick = 0; tick < 30 && !stop.stop_requested(); ++tick) std::this_thread::sleep_for(100ms);
    }
  });
  const auto huge = [&](std::string head, std::string piece) {
    return std::jthread([&address, head, piece](std::stop_token stop) {
      while (!stop.stop_requested()) {
        RawClient client(address);
        for (std::size_t sent = 0; sent < GigabyteAndAHalf && !stop.stop_requested(); sent += piece.size())
          if (!client.Send(sent == 0 ? head : piece)) break;
      }
    });
  };
  const std::string block(1 << 20, 'x');
  std::jthread announced = huge(Head(fmt::format("Content-Length: {}\r\n", GigabyteAndAHalf)), block);
  std::jthread chunked =
      huge(Head("Transfer-Encoding: chunked\r\n"), fmt::format("{:x}\r\n{}\r\n", block.size(), block));

  double most = ResidentMegabytes(process.Id());
  for (const auto end = Clock::now() + 8s; Clock::now() < end;) {
    CurlTransport().Send({.Url = address + "/projects/brasswick/timeChecker.php", .Timeout = 4s}, {});
    for (int sample = 0; sample < 5; ++sample) {
      most = std::max(most, ResidentMegabytes(process.Id()));
      std::this_thread::sleep_for(100ms);
    }
  }
  return most;
}

// A client that sends its head, or its body, a byte every five milliseconds, for ever: how long, at the longer of the
// two, until the server lets go of it.
double TrickleDroppedMilliseconds() {
  const LoopbackServer server([](HttpMethod, std::string_view, std::string_view) {
    return HttpResponse{.Status = 200, .ContentType = "text/plain", .Body = "ok"};
  });
  Clock::duration longest{};
  for (const std::string_view head : {"POST /a HTTP/1.1\r\n", "POST /a HTTP/1.1\r\nContent-Length: 60000\r\n\r\n"}) {
    RawClient trickle(server.Address());
    const auto begun = Clock::now();
    bool held = trickle.Send(head);
    while (held && Clock::now() - begun < 60s) {
      std::this_thread::sleep_for(5ms);
      held = trickle.Send("X");
    }
    if (held) throw std::runtime_error("the trickle was never dropped");
    longest = std::max(longest, Clock::now() - begun);
  }
  return std::chrono::duration<double, std::milli>(longest).count();
}

const Rows<Measure> BackEndMeasures{
    {"back_end_hostile_rss_mb", HostileBackEndMegabytes},
    {"trickle_dropped_ms", TrickleDroppedMilliseconds},
};

}  // namespace
}  // namespace bw::bench
