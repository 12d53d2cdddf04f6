/*
 * Asks a back end in a process of its own for the time over HTTP, then checks that it is gone
 * after each of two endings: its handle leaving scope, and its owner being killed. The address is
 * kept past the ending, so a connection failure there shows that nothing listens any more.
 */
#include "platform/local/back_end_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/local/back_end.h"
#include "platform/posix/curl_transport.h"
#include "platform/posix/temp_folder.h"

namespace bw {
namespace {

TEST(BackEndProcess, AnswersFromAProcessOfItsOwnUntilItsOwnerLetsGo) {
  const TempFolder folder;
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  CurlTransport transport;
  const auto askTheTime = [&](const std::string& address) {
    return transport.Send({.Url = address + "/projects/brasswick/timeChecker.php"}, {});
  };

  // Declared outside the block, since both are still needed once the process object is destroyed.
  std::string address;
  pid_t id = 0;
  {
    const BackEndProcess process(backEnd);
    address = process.Address();
    id = process.Id();
    EXPECT_NE(id, getpid());
    EXPECT_EQ(askTheTime(address).Body, "1234");
  }
  // Signal 0 only probes the id. An ended child that nobody has waited for would still be found,
  // so -1 also means that it was reaped.
  EXPECT_EQ(kill(id, 0), -1);
  EXPECT_EQ(askTheTime(address).Failure, HttpFailure::Connection);
}

// As when the game crashes: nothing of the owner's runs, and the back end goes all the same.
TEST(BackEndProcess, EndsWhenItsOwnerIsKilled) {
  const TempFolder folder;
  BackEnd backEnd(folder.Path() / "host", folder.Path() / "analytics.log", [] { return std::int64_t{1234}; });
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t owner = fork();
  if (owner == 0) {
    close(report[0]);
    const BackEndProcess process(backEnd);
    const std::string line = process.Address() + "\n";
    if (write(report[1], line.data(), line.size()) < 0) _exit(1);
    pause();
    _exit(0);
  }
  // While this end stays open, the read below could not reach end of file if the owner died before
  // its newline.
  close(report[1]);
  std::string address;
  for (char c = 0; read(report[0], &c, 1) == 1 && c != '\n';) address += c;
  close(report[0]);
  CurlTransport transport;
  const HttpRequest time{.Url = address + "/projects/brasswick/timeChecker.php"};
  EXPECT_EQ(transport.Send(time, {}).Body, "1234");
  kill(owner, SIGKILL);
  waitpid(owner, nullptr, 0);

  // The back end is the owner's child and not the test's, so waitpid cannot await it; its address
  // is polled instead.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (transport.Send(time, {}).Failure != HttpFailure::Connection && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(transport.Send(time, {}).Failure, HttpFailure::Connection);
}

}  // namespace
}  // namespace bw
