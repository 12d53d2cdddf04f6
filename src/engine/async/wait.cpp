/*
 * Reduces waits for time, frames and conditions to one predicate that the loop polls, with the
 * token attached to the resulting task. Combine instead builds a task from others through their
 * WhenDone callbacks. After and Interval are coroutines over Delay, which the scope in their first
 * parameter cancels.
 */
#include "engine/async/wait.h"

#include "engine/core/log.h"

namespace bw {
namespace {

// Frame times are floats, so six steps of 1/60 may fall a hair short of 0.1.
constexpr double Tolerance = 1e-5;

Task<> Poll(std::function<bool()> isOver, const CancellationToken& token) {
  const Task<> task = Loop::Current().Poll(std::move(isOver));
  token.Attach(task);
  return task;
}

Task<> DelayBy(double (*now)(), float seconds, const CancellationToken& token) {
  // The end is fixed at the call: 0.1 seconds from 2.0 gives about 2.09999. Zero or negative
  // seconds still wait for the first poll.
  return Poll([now, end = now() + seconds - Tolerance] { return now() >= end; }, token);
}

// Calls `onEnd(whole, index)` for each task that succeeds while somebody still cares about the whole.
template <class T, class OnEnd>
Task<T> Combine(const std::vector<Task<>>& tasks, OnEnd onEnd) {
  const auto whole = std::make_shared<detail::TaskStateOf<T>>();
  // Filled before any callback is attached: a finished task calls back at once and may finish the
  // whole, which clears Parts.
  for (const Task<>& task : tasks) whole->Parts.push_back(task.State());
  for (int index = 0; const Task<>& task : tasks) {
    // The pointer is weak because the whole holds its parts, and a strong one would close a cycle.
    // The raw part pointer is read only while the whole is unfinished and so still holds that
    // part.
    task.State()->WhenDone([weak = std::weak_ptr(whole), part = task.State().get(), index = index++, onEnd] {
      const auto whole = weak.lock();
      if (!whole || whole->Done()) return;
      if (part->Failed()) return whole->Finish(part->TakeError());
      onEnd(*whole, index);
    });
  }
  return Task<T>(whole);
}

}  // namespace

Task<> NextFrame(const CancellationToken& token) { return Frames(1, token); }

Task<> Frames(int count, const CancellationToken& token) {
  // Frames(3) counts 2, 1, 0 and ends at the third poll; zero or less ends at the first.
  return Poll([count]() mutable { return --count <= 0; }, token);
}

Task<> Delay(float seconds, const CancellationToken& token) { return DelayBy(Time::Now, seconds, token); }

Task<> DelayUnscaled(float seconds, const CancellationToken& token) {
  return DelayBy(Time::UnscaledNow, seconds, token);
}

Task<> DelayRealtime(float seconds, const CancellationToken& token) { return DelayBy(Time::Realtime, seconds, token); }

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
  return Poll(std::move(condition), token);
}

Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token) {
  return Poll([condition = std::move(condition)] { return !condition(); }, token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) return {};
  // Each callback has its own copy of this lambda, so they must share the counter.
  return Combine<void>(tasks, [left = std::make_shared<size_t>(tasks.size())](auto& whole, int) {
    if (--*left == 0) whole.Finish();
  });
}

Task<> After(Scope&, float seconds, std::function<void()> action) {
  co_await Delay(seconds);
  action();
}

Task<> Interval(Scope&, float seconds, std::function<void()> action) {
  for (;;) {
    // Each delay starts from the current time, so overshoot is not made up: 0.1 seconds with
    // frames of 0.03 fires every 0.12.
    co_await Delay(seconds);
    Guarded(action);
  }
}

}  // namespace bw
