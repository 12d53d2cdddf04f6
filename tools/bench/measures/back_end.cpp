#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "bench/measure.h"
#include "drive/hostile_load.h"
#include "platform/local/back_end.h"
#include "platform/local/back_end_process.h"
#include "platform/local/loopback_server.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/temp_folder.h"

namespace bw::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double ResidentMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return static_cast<double>(std::stoll(line.substr(6))) / 1024;
  throw std::runtime_error("no resident size");
}

// The most that the back end holds over eight seconds of a hostile load, slow clients and huge posts, while the game
// checks the time.
double HostileBackEndMegabytes() {
  const TempFolder folder;
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  const BackEndProcess process(backEnd);
  const std::string address = process.Address();

  const drive::HostileLoad load(address);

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
    drive::RawClient trickle(server.Address());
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
