// A named pipe that nobody reads, in the place of a file: an opening that waits on it waits for ever. `EndsWithin`
// runs an action in a child process that an alarm ends, so that a test of such a place fails rather than hangs.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace bw {

inline void PutPipeAt(const std::filesystem::path& place) {
  if (mkfifo(place.c_str(), 0600) != 0) throw std::runtime_error("Cannot make a pipe at " + place.string());
}

// Whether the action returned, or threw, within the seconds; in a child, so that the caller's process is unharmed.
inline testing::AssertionResult EndsWithin(unsigned seconds, const std::function<void()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(seconds);
    try {
      action();
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "did not end within " << seconds << " s";
}

}  // namespace bw
