// Runs asynchronous jobs strictly one after another, first come first served, while each caller awaits its own.
#pragma once

#include <type_traits>

#include "engine/async/task.h"
#include "engine/core/finally.h"

namespace bw::Core {

// A ticket lock. Every `WaitAsync` is followed, once it has finished, by exactly one `Release`.
class TaskSemaphore : public Scoped {
 public:
  // Finishes in the next frame at the earliest.
  Task<> WaitAsync();
  void Release();

 private:
  int _currentTaskIndex = 0;
  // Tickets drawn and not yet released, the running one included.
  int _waitingTaskCount = 0;
};

class TaskQueue : public Scoped {
 public:
  // The jobs hand their tickets back as they unwind, so they end while the semaphore still stands.
  ~TaskQueue() override { GetScope().End(); }

  // `taskGenerator` is called when its turn comes, and kept until the task that it returns has ended. A job that
  // fails takes the failure to its own caller and holds nobody up. A job cannot be withdrawn.
  template <class Generator, class Job = std::invoke_result_t<Generator&>>
  Job Enqueue(Generator taskGenerator) {
    // Run apart, so that cancelling the returned task cannot abandon a ticket.
    co_return co_await RunInTurn<Job>(std::move(taskGenerator));
  }

 private:
  template <class Job, class Generator>
  Job RunInTurn(Generator taskGenerator) {
    co_await _semaphore.WaitAsync();
    const Finally release([this] { _semaphore.Release(); });
    co_return co_await taskGenerator();
  }

  TaskSemaphore _semaphore;
};

}  // namespace bw::Core
