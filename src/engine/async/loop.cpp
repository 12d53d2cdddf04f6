/*
 * Drives a frame: `Step` advances the clock, finishes the tasks of workers that are done, runs the
 * phases with the waits in their middle, and ends with the deferred actions. The clock and the
 * pointer to the one loop are globals of this file, reset by the constructor. Jobs run on their
 * own threads, but their results are delivered on the thread that calls `Step`. Lists of waits,
 * workers and deferred actions are swapped out before they are walked, as a callback may add to
 * them.
 */
#include "engine/async/loop.h"

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace bw {
namespace {

struct FrameClock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double now = 0, unscaledNow = 0, realtime = 0;
  int64_t frame = 0;
};

Loop* current = nullptr;
FrameClock frameClock;

}  // namespace

float Time::Delta() { return frameClock.delta; }
float Time::UnscaledDelta() { return frameClock.unscaledDelta; }
double Time::Now() { return frameClock.now; }
double Time::UnscaledNow() { return frameClock.unscaledNow; }
double Time::Realtime() { return frameClock.realtime; }
int64_t Time::Frame() { return frameClock.frame; }
float Time::Scale() { return frameClock.scale; }
void Time::SetScale(float scale) { frameClock.scale = std::max(scale, 0.f); }

// The thread holds a plain pointer to its worker, which stays put behind a `unique_ptr` as the
// list moves. `thread` is the last member, so it is destroyed, and joined, before the fields its
// job uses.
struct Loop::Worker {
  std::shared_ptr<detail::TaskState> state;
  std::function<void()> job;
  std::exception_ptr error;
  std::atomic<bool> done = false;
  std::jthread thread;
};

Loop::Loop() {
  if (current) throw std::logic_error("There is a frame loop already");
  current = this;
  frameClock = {};
}

Loop::~Loop() {
  // The scope ends while `Current` still answers. The jobs are then waited for, but their tasks
  // are no longer finished.
  GetScope().End();
  for (const auto& worker : _workers) worker->thread.join();
  current = nullptr;
  Log::SetFilter(LogLevel::Info);
}

Loop& Loop::Current() {
  if (!current) ThrowAbsent("Loop");
  return *current;
}

bool Loop::Exists() { return current != nullptr; }

void Loop::Step(float seconds) {
  ++frameClock.frame;
  frameClock.realtime += seconds;
  frameClock.unscaledNow += frameClock.unscaledDelta = std::min(seconds, LongestFrame);
  // A stall of 0.5 s at scale 2 adds 0.5 to `realtime`, a third to `unscaledNow` and two thirds to
  // `now`.
  frameClock.now += frameClock.delta = frameClock.unscaledDelta * frameClock.scale;

  _inFrame = true;
  CollectWorkers();
  Run(Phase::Input);
  Run(Phase::Update);
  ResumeWaits();
  Run(Phase::Animate);
  Run(Phase::LateUpdate);
  Run(Phase::Cleanup);
  Run(Phase::Layout);
  EndFrame();
}

// An action may ask for another: it runs in this frame too, after those before it, up to a bound that keeps a chain
// that never ends from holding up the frame. What is left runs at the end of the next frame.
void Loop::EndFrame() {
  // An action that asks for itself again runs eight times here; the ninth waits a frame.
  constexpr int MostRounds = 8;
  for (int round = 0; round < MostRounds && !_atEndOfFrame.empty(); ++round) {
    for (const auto& action : std::exchange(_atEndOfFrame, {})) (*action)();
  }
  _inFrame = false;
}

Subscription Loop::Every(Phase phase, Scope& scope, std::function<void()> action) {
  return _phases.at(static_cast<size_t>(phase)).Subscribe(scope, [action = std::move(action)] { Guarded(action); });
}

void Loop::AtEndOfFrame(Scope& scope, std::function<void()> action) {
  // Not guarded: here an exception goes to the caller.
  if (!_inFrame) return action();
  _atEndOfFrame.emplace_back(std::make_unique<Event<>>())->Subscribe(scope, [action = std::move(action)] {
    Guarded(action);
  });
}

void Loop::Run(Phase phase) { _phases[static_cast<size_t>(phase)](); }

Task<> Loop::Poll(std::function<bool()> isOver) {
  const std::shared_ptr<detail::TaskState> state = std::make_shared<detail::TaskStateOf<void>>();
  _waits.push_back({state, std::move(isOver), frameClock.frame});
  return Task<>(state);
}

void Loop::ResumeWaits() {
  // True once the wait is over, or of no interest to anybody.
  const auto settle = [](Wait& wait) {
    const auto state = wait.state.lock();
    if (!state || state->Done()) return true;
    // A wait begun in frame 7 is first asked in frame 8, so even one whose condition already holds
    // lasts until the next frame.
    if (wait.frame == frameClock.frame) return false;
    std::exception_ptr error;
    try {
      if (!wait.isOver()) return false;
    } catch (...) {
      error = std::current_exception();
    }
    state->Finish(std::move(error));
    return true;
  };

  // Waits that begin meanwhile collect in `_waits`, and go behind the older ones.
  _polled.swap(_waits);
  std::erase_if(_polled, settle);
  std::ranges::move(_waits, std::back_inserter(_polled));
  _waits.clear();
  _polled.swap(_waits);
}

void Loop::StartWorker(std::shared_ptr<detail::TaskState> state, std::function<void()> job) {
  auto worker = std::make_unique<Worker>(std::move(state), std::move(job));
  worker->thread = std::jthread([self = worker.get()] {
    try {
      self->job();
    } catch (...) {
      self->error = std::current_exception();
    }
    self->done = true;
  });
  _workers.push_back(std::move(worker));
}

void Loop::CollectWorkers() {
  for (auto& worker : std::exchange(_workers, {})) {
    if (!worker->done && !_workersInStep) {
      _workers.push_back(std::move(worker));
      continue;
    }
    // In step, `join` blocks until the job ends; otherwise the job is over already. Finishing may
    // start another worker, which goes into the new list and is met next frame.
    worker->thread.join();
    worker->state->Finish(worker->error);
  }
}

}  // namespace bw
