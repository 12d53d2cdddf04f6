// The machinery behind `Task`: the shared result, and the part of a coroutine that its scope can cancel.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/scope.h"

namespace bw::detail {

class Coroutine;

class TaskState {
 public:
  virtual ~TaskState();

  bool Done() const { return _done; }
  bool Failed() const { return _error != nullptr; }

  // Resumes those who wait, in the order in which they came. Only the first call counts. The caller keeps the state
  // alive.
  void Finish(std::exception_ptr error = nullptr);
  void Cancel();
  void WhenDone(std::function<void()> callback);
  // Whoever takes the error answers for it; one that nobody took is logged.
  std::exception_ptr TakeError();

  // What this task is made of, kept for as long as anybody cares about it.
  std::vector<std::shared_ptr<void>> Parts;

 private:
  friend class Coroutine;
  struct Waiter {
    Coroutine* coroutine = nullptr;
    std::function<void()> callback;
  };

  std::vector<Waiter> _waiters;
  std::exception_ptr _error;
  Coroutine* _producer = nullptr;
  bool _done = false, _errorTaken = false;
};

template <class T>
struct TaskStateOf : TaskState {
  std::optional<T> Value;
};
template <>
struct TaskStateOf<void> : TaskState {};

// What every promise type has in common.
class Coroutine : private ScopeMember {
 public:
  struct Awaiter {
    Coroutine& Self;
    std::shared_ptr<TaskState> Awaited;

    bool await_ready() const { return Self._cancelled || Awaited->Done(); }
    void await_suspend(std::coroutine_handle<> handle) { Self.Suspend(handle, *Awaited); }
    void Check() const;
  };

  // The frame goes before the waiters resume, so that they see every local already destroyed.
  struct FinalAwaiter {
    Coroutine& Self;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept;
    void await_resume() const noexcept {}
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { _error = std::current_exception(); }

  // A suspended coroutine unwinds now; a running one at its next `co_await`.
  void Cancel();

 protected:
  // Without a scope, the coroutine joins that of the frame loop.
  Coroutine(std::shared_ptr<TaskState> state, Scope* scope);
  ~Coroutine() = default;

  std::shared_ptr<TaskState> _state;

 private:
  friend class TaskState;
  void Suspend(std::coroutine_handle<> handle, TaskState& awaited);
  void Resume();
  void OnScopeEnding() override { _cancelled = true; }
  void OnScopeEnd() override { Cancel(); }

  std::coroutine_handle<> _handle;
  TaskState* _awaited = nullptr;
  std::exception_ptr _error;
  bool _cancelled = false;
};

}  // namespace bw::detail
