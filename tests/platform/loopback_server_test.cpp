#include "platform/local/loopback_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "drive/hostile_load.h"
#include "engine/platform/settings.h"
#include "platform/local/back_end.h"
#include "platform/local/back_end_process.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t GigabyteAndAHalf = drive::HostileLoad::PostedBytes;
// What the game gives its time check.
constexpr auto CheckLimit = 4s;

using drive::RawClient;

std::string Head(std::string_view extra) {
  return fmt::format("POST /android/event/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", extra);
}

HttpResponse Post(const std::string& address, std::string body) {
  return CurlTransport().Send(
      {.Method = HttpMethod::Post, .Url = address + "/a", .Body = std::move(body), .Timeout = CheckLimit}, {});
}

// A server that says how long the longest body it was handed was.
struct MeasuringServer {
  explicit MeasuringServer(LoopbackServer::Limits limits = {})
      : server(
            [this](HttpMethod, std::string_view, std::string_view body) {
              const std::scoped_lock lock(mutex);
              longest = std::max(longest, body.size());
              return HttpResponse{.Status = 200, .ContentType = "text/plain", .Body = "ok"};
            },
            limits) {}

  std::size_t Longest() {
    const std::scoped_lock lock(mutex);
    return std::exchange(longest, 0);
  }

  std::mutex mutex;
  std::size_t longest = 0;
  LoopbackServer server;
};

TEST(LoopbackServerThreads, RefusesABodyPastItsBoundBeforeReadingIt) {
  const LoopbackServer::Limits limits;
  MeasuringServer measured;
  const std::string& address = measured.server.Address();

  // The game's largest record, with all the room that the bound leaves, is answered.
  EXPECT_EQ(Post(address, std::string(limits.MostBodyBytes, 'x')).Status, 200);
  EXPECT_EQ(measured.Longest(), limits.MostBodyBytes);

  const std::string announced = fmt::format("Content-Length: {}\r\n", GigabyteAndAHalf);
  for (const std::string& head : {Head(announced), Head(announced + "Expect: 100-continue\r\n")}) {
    RawClient client(address);
    ASSERT_TRUE(client.Send(head));
    const std::optional<std::string> reply = client.ReadUntilClosed(1s);
    ASSERT_TRUE(reply) << head;
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 413")) << *reply;
  }

  // A chunked body announces no length: it is dropped once it passes the bound, and the rest is never read.
  RawClient client(address);
  ASSERT_TRUE(client.Send(Head("Transfer-Encoding: chunked\r\n")));
  const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 64 << 10, std::string(64 << 10, 'x'));
  std::size_t sent = 0;
  while (sent < 64 * limits.MostBodyBytes && client.Send(chunk)) sent += chunk.size();
  EXPECT_LT(sent, 64 * limits.MostBodyBytes);
  EXPECT_TRUE(client.ReadUntilClosed(1s));
  EXPECT_EQ(measured.Longest(), 0u);
}

// Slow clients, more of them than there are workers, and each of them the slowest that keeps a connection alive.
TEST(LoopbackServerThreads, DropsSlowRequestsSoThatOthersAreAnswered) {
  const LoopbackServer::Limits limits{.HeadTime = 500ms, .BodyTime = 1000ms, .Workers = 3};
  MeasuringServer measured(limits);
  const std::string& address = measured.server.Address();
  const auto start = Clock::now();

  std::vector<RawClient> slow;
  for (int index = 0; index < 6; ++index) {
    slow.emplace_back(address);
    // Half of them linger over their headers, the others over their bodies.
    ASSERT_TRUE(slow.back().Send(index % 2 ? Head("Content-Length: 1000\r\n") : "POST /a HTTP/1.1\r\n"));
  }
  std::atomic<int> gameStatus = 0;
  std::jthread game([&] {
    std::this_thread::sleep_for(100ms);
    gameStatus = Post(address, "event=1").Status;
  });

  // Each is dropped, where without the limits it would be held for as long as it sends; the deadline only stops a
  // hung test.
  std::vector<bool> dropped(slow.size(), false);
  const auto deadline = start + 60s;
  while (std::ranges::count(dropped, false) > 0 && Clock::now() < deadline) {
    for (std::size_t index = 0; index < slow.size(); ++index) {
      if (dropped[index]) continue;
      dropped[index] = !slow[index].Send(index % 2 ? "x" : "X-Slow: 1\r\n") || slow[index].ReadUntilClosed(100ms);
    }
  }
  game.join();
  EXPECT_EQ(gameStatus, 200);
  EXPECT_EQ(std::ranges::count(dropped, true), 6);
  EXPECT_EQ(measured.Longest(), 7u);
}

// Under the limits that the back end runs with: more clients than workers, or many more, each sending its head and
// then its one byte of body just before the limit, and connecting again at once. A connection waiting for a worker
// spends its own time, so the game's check is answered within its limit however many are ahead of it.
TEST(LoopbackServerThreads, AnswersTheGameWhileManyClientsSendJustInsideEachLimit) {
  const LoopbackServer::Limits limits;
  for (const int clients : {10, 20}) {
    MeasuringServer measured;
    const std::string& address = measured.server.Address();
    std::vector<std::jthread> slow;
    for (int client = 0; client < clients; ++client) {
      slow.emplace_back([&address, &limits](std::stop_token stop) {
        const auto pause = [&stop](Clock::duration length) {
          for (const auto end = Clock::now() + length; !stop.stop_requested() && Clock::now() < end;)
            std::this_thread::sleep_for(20ms);
        };
        while (!stop.stop_requested()) {
          RawClient client(address);
          if (!client.Send("POST /a HTTP/1.1\r\n")) continue;
          pause(limits.HeadTime * 9 / 10);
          if (!client.Send("Content-Length: 1\r\n\r\n")) continue;
          pause(limits.BodyTime * 9 / 10);
          if (client.Send("x")) client.ReadUntilClosed(limits.BodyTime);
        }
      });
    }
    std::this_thread::sleep_for(limits.HeadTime + limits.BodyTime);

    int answered = 0;
    for (int check = 0; check < 3; ++check) answered += Post(address, "event=1").Status == 200;
    EXPECT_EQ(answered, 3) << clients << " clients";
  }

  // What comes after the limit is not read, however steadily it comes: the trickle is let go of, where without the
  // limits it would be held for ever. How soon is a figure of the benchmark; the wait here only stops a hung test.
  MeasuringServer measured;
  for (const std::string_view head : {"POST /a HTTP/1.1\r\n", "POST /a HTTP/1.1\r\nContent-Length: 60000\r\n\r\n"}) {
    RawClient trickle(measured.server.Address());
    ASSERT_TRUE(trickle.Send(head));
    bool held = true;
    for (const auto begun = Clock::now(); held && Clock::now() - begun < 60s; held = trickle.Send("X"))
      std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(held) << head;
  }

  // And a flood of connections that send nothing at all.
  std::vector<RawClient> idle;
  for (int client = 0; client < 200; ++client) idle.emplace_back(measured.server.Address());
  EXPECT_EQ(Post(measured.server.Address(), "event=1").Status, 200);
}

std::int64_t ResidentKiB(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
  return -1;
}

// The game's time checks, one after another for eight seconds, with `between` after each.
struct TimeChecks {
  std::string Text() const {
    return fmt::format("{} of {} time checks answered, the slowest in {} ms", answered, asked,
                       std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
  }

  int asked = 0, answered = 0;
  Clock::duration slowest{};
};

TimeChecks CheckTheTime(const std::string& address, const std::function<void()>& between) {
  TimeChecks checks;
  for (const auto end = Clock::now() + 8s; Clock::now() < end; ++checks.asked) {
    const auto asked = Clock::now();
    const HttpResponse time =
        CurlTransport().Send({.Url = address + "/projects/brasswick/timeChecker.php", .Timeout = CheckLimit}, {});
    checks.slowest = std::max(checks.slowest, Clock::now() - asked);
    checks.answered += time.Status == 200 && time.Body == "1234";
    between();
  }
  return checks;
}

// As a hostile process on the same machine would: six slow clients and a gigabyte and a half posted as fast as the back
// end takes it, announced and chunked, all held for as long as the test runs. The back end never holds what is posted,
// and answers the game's time check every time. How small it stays is a figure of the benchmark: here the bound is only
// what it would hold if it kept a body, which neither load nor the address sanitizer's freed blocks (256 MB of them by
// default, and their shadow) come near.
TEST(BackEndProcess, StaysSmallAndAnswersTheGameUnderSlowAndHugeRequests) {
  const TempFolder folder;
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  const BackEndProcess process(backEnd);
  const std::string address = process.Address();
  const std::int64_t before = ResidentKiB(process.Id());

  const drive::HostileLoad load(address);

  std::int64_t most = before;
  const TimeChecks checks = CheckTheTime(address, [&] {
    for (int sample = 0; sample < 5; ++sample) {
      most = std::max(most, ResidentKiB(process.Id()));
      std::this_thread::sleep_for(100ms);
    }
  });
  std::cout << fmt::format("back end resident: {} KiB at start, {} KiB at most; {}\n", before, most, checks.Text());
  EXPECT_LT(most - before, static_cast<std::int64_t>(GigabyteAndAHalf >> 10) / 2);
  EXPECT_EQ(checks.answered, checks.asked);
}

// Eight clients, one for every worker, that ask for a file of the archive limit, the largest that the game downloads,
// published as the static host's and as a language, never read a byte of it, and ask again as soon as they are
// dropped. Each answer is cut off within its time, so the game's time checks are answered all the while; and once they
// are gone, the game, which reads, takes the whole file within that time.
TEST(BackEndProcess, AnswersTheGameWhileEveryWorkerWritesToAClientThatNeverReads) {
  const TempFolder folder;
  const std::string large(static_cast<std::size_t>(Settings{}.ArchiveLimitBytes()), 'x');
  for (const char* name : {"host/projects/large.bin", "host/locales/xx.bytes"}) {
    std::filesystem::create_directories((folder.Path() / name).parent_path());
    std::ofstream(folder.Path() / name, std::ios::binary) << large;
  }
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  const BackEndProcess process(backEnd);
  const std::string address = process.Address();

  const int workers = static_cast<int>(LoopbackServer::Limits{}.Workers);
  std::atomic<int> asked = 0;
  std::vector<std::jthread> clients;
  for (int index = 0; index < workers; ++index) {
    const std::string request =
        index % 2 ? "GET /projects/large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                  : "POST /brasswick/locale/api/v2/get-locale HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 9\r\n\r\n"
                    "locale=xx";
    clients.emplace_back([&address, &asked, request](std::stop_token stop) {
      while (!stop.stop_requested()) {
        RawClient client(address);
        if (!client.Send(request)) continue;
        ++asked;
        // A byte now and then finds out when the server has let go, without reading anything.
        while (!stop.stop_requested() && client.Send("x")) std::this_thread::sleep_for(50ms);
      }
    });
  }
  std::this_thread::sleep_for(1s);

  const TimeChecks checks = CheckTheTime(address, [] { std::this_thread::sleep_for(200ms); });
  clients.clear();
  std::cout << fmt::format("{}; the clients asked {} times\n", checks.Text(), asked.load());
  EXPECT_EQ(checks.answered, checks.asked);
  EXPECT_GT(asked, 2 * workers) << "the clients were dropped and asked again";

  const HttpResponse whole = CurlTransport().Send(
      {.Url = address + "/projects/large.bin", .Timeout = 30s, .MostBytes = Settings{}.ArchiveLimitBytes()}, {});
  EXPECT_EQ(whole.Status, 200) << whole.Error;
  EXPECT_EQ(whole.Body.size(), large.size());
}

}  // namespace
}  // namespace bw
