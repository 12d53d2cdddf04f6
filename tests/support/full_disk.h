// While it lives, no file of the process may grow, so that every write fails as on a disk with no room left. Folders
// in the way would not do: the game clears them from where it writes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace bw {

class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{.rlim_cur = 0, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

}  // namespace bw
