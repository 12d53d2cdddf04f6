/*
 * Passes one cancellation on to the attached tasks. A source and its tokens share a `State`, which
 * knows those tasks by weak pointers.
 */
#include "engine/async/cancellation.h"

#include "engine/async/wait.h"

namespace bw {

struct CancellationToken::State final : std::enable_shared_from_this<State> {
  void Cancel() {
    // Cancelling a task may let go of the last pointer to this state, so it holds on to itself
    // until the loop is over.
    const auto self = shared_from_this();
    // Set before the loop, so that `Attach` cancels a task that arrives meanwhile and does not add
    // it to a list already taken.
    cancelled = true;
    for (const auto& weak : std::exchange(tasks, {})) {
      if (const auto task = weak.lock()) task->Cancel();
    }
  }

  std::atomic<bool> cancelled = false;
  std::vector<std::weak_ptr<detail::TaskState>> tasks;
  Task<> timeout;
};

bool CancellationToken::IsCancelled() const { return _state && _state->cancelled; }

void CancellationToken::Attach(const Task<>& task) const {
  if (!_state || task.Done()) return;
  if (IsCancelled()) return task.Cancel();
  std::erase_if(_state->tasks, [](const auto& weak) { return weak.expired(); });
  _state->tasks.push_back(task.State());
  task.State()->Parts.push_back(_state);
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

void CancellationSource::Cancel() const { _token._state->Cancel(); }

void CancellationSource::CancelAfter(float seconds) const {
  _token._state->timeout = DelayUnscaled(seconds);
  // Weak, because the state owns the timeout and a strong pointer would close a ring.
  _token._state->timeout.State()->WhenDone([weak = std::weak_ptr(_token._state)] {
    if (const auto state = weak.lock()) state->Cancel();
  });
}

}  // namespace bw
