// The first failure met while the game was put together, kept for start-up to throw. A damaged file that is read so
// early must not end the program: start-up fails with it and names the file, as it does for every later one.
#pragma once

#include <exception>

namespace bw {

class StartUpFault {
 public:
  void Keep(std::exception_ptr fault) {
    if (!_fault) _fault = fault;
  }
  // Runs `action`, and keeps what it throws.
  template <class Action>
  void Guard(Action&& action) {
    try {
      action();
    } catch (...) {
      Keep(std::current_exception());
    }
  }
  void ThrowIfAny() const {
    if (_fault) std::rethrow_exception(_fault);
  }

 private:
  std::exception_ptr _fault;
};

}  // namespace bw
