// Runs an action on every way out of a block, the cancellation of a coroutine included. What it throws is logged.
#pragma once

#include <utility>

#include "engine/core/log.h"

namespace bw {

template <class Action>
class [[nodiscard]] Finally {
 public:
  explicit Finally(Action action) : _action(std::move(action)) {}
  ~Finally() { Guarded(_action); }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  Action _action;
};

}  // namespace bw
