// The frame loop: it keeps the time, resumes waiting tasks and calls whoever asked for a phase of every frame. An
// exception in one callback is logged and the frame goes on. The platform decides when a frame happens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/events/event.h"

namespace bw {

// In frame order. Waiting tasks resume between `Update` and `Animate`.
enum class Phase { Input, Update, Animate, LateUpdate, Cleanup, Layout };

namespace Time {
// The length of this frame in seconds, with and without the time scale.
float Delta();
float UnscaledDelta();
// The sums of those since the loop began.
double Now();
double UnscaledNow();
// As `UnscaledNow`, but counting stalls and pauses in full.
double Realtime();
int64_t Frame();
float Scale();
void SetScale(float scale);
}  // namespace Time

class Loop : public Scoped {
 public:
  // A longer frame counts as this long, so that a stall does not throw the game ahead.
  static constexpr float LongestFrame = 1.f / 3;

  Loop();
  ~Loop() override;
  static Loop& Current();
  static bool Exists();

  // Runs one frame that took that many real seconds.
  void Step(float seconds);

  Subscription Every(Phase phase, Scope& scope, std::function<void()> action);
  // Runs `action` once when this frame's phases are over, unless its scope has ended; outside a frame, at once. What
  // the frame's handlers change is then all done: a save asked for in the middle of a tap records the whole tap.
  void AtEndOfFrame(Scope& scope, std::function<void()> action);

  // Makes each frame begin by waiting for the workers, so that a seeded game repeats exactly.
  void KeepWorkersInStep(bool inStep) { _workersInStep = inStep; }
  bool HasWorkers() const { return !_workers.empty(); }

  // What wait.h is built on.
  Task<> Poll(std::function<bool()> isOver);
  void StartWorker(std::shared_ptr<detail::TaskState> state, std::function<void()> job);

 private:
  struct Wait {
    std::weak_ptr<detail::TaskState> state;
    std::function<bool()> isOver;
    int64_t frame;
  };
  struct Worker;

  void Run(Phase phase);
  void CollectWorkers();
  void ResumeWaits();
  void EndFrame();

  std::array<Event<>, 6> _phases;
  // One event a call, so that each action runs once and leaves with its scope.
  std::vector<std::unique_ptr<Event<>>> _atEndOfFrame;
  bool _inFrame = false;
  std::vector<Wait> _waits, _polled;
  std::vector<std::unique_ptr<Worker>> _workers;
  bool _workersInStep = false;
};

}  // namespace bw
