// The built-in back end in a process of its own, on a free port of the loopback interface. Whatever it does, the
// game's frames do not wait for it; and it ends with the game, however the game ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace bw {

class BackEnd;

class BackEndProcess {
 public:
  // Throws when it cannot start or finds no port.
  explicit BackEndProcess(BackEnd& backEnd);
  ~BackEndProcess();
  BackEndProcess(BackEndProcess&& other) noexcept;
  BackEndProcess& operator=(BackEndProcess&&) = delete;

  // "http://127.0.0.1:<port>"
  const std::string& Address() const { return _address; }
  pid_t Id() const { return _child; }

 private:
  void Stop();

  pid_t _child = -1;
  // The back end serves for as long as this end of a pipe is open, and the system closes it when this process ends.
  int _lifeline = -1;
  std::string _address;
};

}  // namespace bw
