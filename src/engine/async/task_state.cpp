/*
 * Passes control between a coroutine and the states it awaits. Suspend enters the coroutine in the
 * awaited state's waiter list, Finish on that state resumes it, and Check then lets it go on or
 * throws into it. Cancel takes the same way back early, with a flag set. A state's _producer leads
 * to its unfinished coroutine until FinalAwaiter cuts that link.
 */
#include "engine/async/task_state.h"

#include "engine/async/loop.h"
#include "engine/core/log.h"

namespace bw::detail {

TaskState::~TaskState() {
  if (_error && !_errorTaken) Guarded([this] { std::rethrow_exception(_error); });
}

void TaskState::Finish(std::exception_ptr error) {
  // Set before the loop, so a resumed coroutine that awaits this state again does not suspend, and
  // the list cannot grow during the iteration.
  if (std::exchange(_done, true)) return;
  _error = std::move(error);
  // One by one and in place: resuming a waiter may cancel a later one, which then strikes itself out.
  for (Waiter& next : _waiters) {
    const Waiter waiter = std::exchange(next, {});
    if (waiter.coroutine) waiter.coroutine->Resume();
    if (waiter.callback) Guarded(waiter.callback);
  }
  _waiters.clear();
  Parts.clear();
}

void TaskState::Cancel() {
  if (_producer) return _producer->Cancel();
  Finish(std::make_exception_ptr(Cancelled{}));
}

void TaskState::WhenDone(std::function<void()> callback) {
  if (_done) return callback();
  _waiters.push_back({.callback = std::move(callback)});
}

std::exception_ptr TaskState::TakeError() {
  _errorTaken = true;
  return _error;
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state, Scope* scope) : _state(std::move(state)) {
  _state->_producer = this;
  if (!scope && Loop::Exists()) scope = &Loop::Current().GetScope();
  // In an ended scope the body still runs up to its first co_await, where Check throws.
  _cancelled = scope && !JoinScope(*scope);
}

void Coroutine::Cancel() {
  _cancelled = true;
  if (!_awaited) return;
  for (auto& waiter : _awaited->_waiters) {
    if (waiter.coroutine == this) waiter.coroutine = nullptr;
  }
  Resume();
}

void Coroutine::Suspend(std::coroutine_handle<> handle, TaskState& awaited) {
  _handle = handle;
  _awaited = &awaited;
  awaited._waiters.push_back({.coroutine = this});
}

void Coroutine::Resume() {
  _awaited = nullptr;
  _handle.resume();
}

void Coroutine::Awaiter::Check() const {
  if (Self._cancelled) throw Cancelled{};
  if (Awaited->Failed()) std::rethrow_exception(Awaited->TakeError());
}

void Coroutine::FinalAwaiter::await_suspend(std::coroutine_handle<> handle) const noexcept {
  // State and error move out first, because destroying the frame takes Self with it.
  const std::shared_ptr<TaskState> state = std::move(Self._state);
  std::exception_ptr error = std::move(Self._error);
  state->_producer = nullptr;
  Self.LeaveScope();
  handle.destroy();
  state->Finish(std::move(error));
}

}  // namespace bw::detail
