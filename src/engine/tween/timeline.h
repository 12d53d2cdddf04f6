// What a tween handle points to. A plain tween and a sequence are the same thing here: a stretch of time that drives a
// value, a list of placed items, or both.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace bw::detail {

class Timeline final : private ScopeMember, public std::enable_shared_from_this<Timeline> {
 public:
  using Callbacks = std::vector<Tween::Callback>;
  enum class Firing { Nothing, Completion, Everything };

  // A new timeline, playing from now on.
  static std::shared_ptr<Timeline> Start(Scope& owner);
  // Every one that plays by itself, not as part of a sequence.
  static std::vector<std::shared_ptr<Timeline>> Roots();

  void Place(float at, const std::shared_ptr<Timeline>& child);
  void Place(float at, Tween::Callback callback);

  // Infinite for an endless loop.
  float Total() const;
  void GoTo(float time, Firing firing);
  void Complete(Firing firing);
  void Kill();

  const Scope* Owner = nullptr;
  std::string Id;
  std::function<void(float)> Apply;
  std::function<float(float)> Curve;
  float Length = 0, Delay = 0, TimeScale = 1, LastAppendedAt = 0, Position = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  bool Unscaled = false, AutoKill = true, Completed = false, Dead = false;
  Callbacks StepCompleted, Finished, Killed;
  std::vector<TaskSource<>> Waiters;

 private:
  struct Item {
    float at;
    std::shared_ptr<Timeline> child;
    Tween::Callback callback;
  };

  static void UpdateAll();
  void Advance(float seconds);
  void ShowLoop(int loop, float time, Firing firing);
  void Show(float time, Firing firing);
  void PlayItemsTo(float time, Firing firing);
  void RewindItemsTo(float time);
  void Insert(Item item);
  void Fire(const Callbacks& callbacks);
  void WakeWaiters();
  void OnScopeEnding() override { _orphaned = true; }
  void OnScopeEnd() override { Kill(); }

  // Ordered by time; the first `_reached` have begun.
  std::vector<Item> _items;
  size_t _reached = 0;
  float _shown = 0, _waited = 0;
  int _loop = 0;
  bool _nested = false, _orphaned = false;
};

}  // namespace bw::detail
