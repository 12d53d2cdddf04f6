/*
 * Runs a back end in a forked child, tied to the game by two pipes. Through one the child reports
 * its server's address, which the constructor waits for; the other carries no data, and its
 * closing tells the child to leave. Stop closes that end, then waits for the child and kills it if
 * it overstays.
 */
#include "platform/local/back_end_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/local/back_end.h"
#include "platform/local/loopback_server.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

// How long an ending game gives the back end to finish what it is answering.
constexpr auto StopLimit = 2s;

struct Pipe {
  Pipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  }
  ~Pipe() {
    Close(ends[0]);
    Close(ends[1]);
  }
  static void Close(int& end) {
    if (end >= 0) close(std::exchange(end, -1));
  }
  // Hands the descriptor to the caller, so the destructor no longer closes it.
  int Take(int index) { return std::exchange(ends[index], -1); }

  int ends[2] = {-1, -1};
};

bool WriteAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Returns only when every copy of the write end is closed, or on an error, with whatever came
// before.
std::string ReadToEnd(int file) {
  std::string text;
  char buffer[256];
  while (true) {
    const ssize_t count = read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// In the child: serves until the game's end of the lifeline closes, then leaves without running anything of the
// game's that it was copied from.
[[noreturn]] void Serve(BackEnd& backEnd, int address, int lifeline) {
  int status = 1;
  try {
    const LoopbackServer server(std::bind_front(&BackEnd::Handle, &backEnd));
    if (WriteAll(address, server.Address())) {
      close(address);
      char byte;
      // Nothing is ever written here, so the read blocks until end of file, which also comes if
      // the game dies. An interrupting signal only restarts it.
      while (read(lifeline, &byte, 1) != 0 && errno == EINTR) {
      }
      status = 0;
    }
  } catch (...) {
  }
  _exit(status);
}

}  // namespace

BackEndProcess::BackEndProcess(BackEnd& backEnd) {
  Pipe address, lifeline;
  _child = fork();
  if (_child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (_child == 0) {
    address.Close(address.ends[0]);
    // If the child kept its copy of the write end, its own read would never see the end of file.
    lifeline.Close(lifeline.ends[1]);
    Serve(backEnd, address.Take(1), lifeline.Take(0));
  }
  // Likewise, the wait below could not end while this process held a write end.
  address.Close(address.ends[1]);
  _lifeline = lifeline.Take(1);
  _address = ReadToEnd(address.ends[0]);
  if (_address.empty()) {
    // A constructor that throws gets no destructor call, so the child is collected here.
    Stop();
    throw std::runtime_error("The back end could not start");
  }
}

BackEndProcess::BackEndProcess(BackEndProcess&& other) noexcept
    : _child(std::exchange(other._child, -1)),
      _lifeline(std::exchange(other._lifeline, -1)),
      _address(std::move(other._address)) {}

BackEndProcess::~BackEndProcess() { Stop(); }

void BackEndProcess::Stop() {
  Pipe::Close(_lifeline);
  // After a move or an earlier Stop the id is -1, which kill and waitpid would take to mean many
  // processes.
  if (_child <= 0) return;
  const auto deadline = std::chrono::steady_clock::now() + StopLimit;
  while (waitpid(_child, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(_child, SIGKILL);
      waitpid(_child, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(1ms);
  }
  _child = -1;
}

}  // namespace bw
