// Calling off work that no scope bounds: a request, a wait with a time-out. Main thread only, but for `IsCancelled`.
#pragma once

#include <atomic>
#include <memory>

#include "engine/async/task.h"

namespace bw {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancelled() const;
  // Cancels `task` with the token, unless it has finished by then.
  void Attach(const Task<>& task) const;

 private:
  friend class CancellationSource;
  struct State;
  std::shared_ptr<State> _state;
};

class CancellationSource {
 public:
  CancellationSource();
  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel() const;
  // In unscaled seconds.
  void CancelAfter(float seconds) const;

 private:
  CancellationToken _token;
};

}  // namespace bw
