// Things to await. Each is first looked at in the frame after the call, and is forgotten once nobody holds or awaits
// its task, so a condition may refer to the coroutine's object and locals. A cancelled token throws `Cancelled`.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/loop.h"
#include "engine/async/task.h"

namespace bw {

Task<> NextFrame(const CancellationToken& token = {});
Task<> Frames(int count, const CancellationToken& token = {});

// In seconds of scaled time, of unscaled time, and of real time, which also passes while the game is paused.
Task<> Delay(float seconds, const CancellationToken& token = {});
Task<> DelayUnscaled(float seconds, const CancellationToken& token = {});
Task<> DelayRealtime(float seconds, const CancellationToken& token = {});

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});
Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token = {});

// Ends when all have ended; fails as soon as one does.
Task<> WhenAll(std::vector<Task<>> tasks);

// Calls `action` once after that many scaled seconds, unless the scope has ended by then.
Task<> After(Scope& scope, float seconds, std::function<void()> action);
// Calls `action` every so many scaled seconds until the scope ends or the task is cancelled.
Task<> Interval(Scope& scope, float seconds, std::function<void()> action);

// Runs `job` on a thread of its own; its result or exception comes back on the main thread in a later frame. The job
// must touch nothing that the main thread does, and always runs to its end.
template <class Job, class T = std::invoke_result_t<Job>>
Task<T> RunOnWorker(Job job) {
  const auto state = std::make_shared<detail::TaskStateOf<T>>();
  Loop::Current().StartWorker(state, [job = std::move(job), result = state.get()]() mutable {
    if constexpr (std::is_void_v<T>) {
      (void)result;
      job();
    } else {
      result->Value.emplace(job());
    }
  });
  return Task<T>(state);
}

}  // namespace bw
