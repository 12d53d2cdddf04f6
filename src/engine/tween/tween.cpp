/*
 * Implements the handles as thin calls on a shared Timeline. Settings and control calls pass
 * through IfActive, which skips empty and dead timelines. A plain tween is a timeline with a
 * length and a setter, made by Progress; a sequence starts empty and grows as items are placed at
 * its current length or at a given time. The group kills search only the timelines that play by
 * themselves, so a nested tween ends with its sequence and is not found by its own id or owner.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace bw {
namespace {

using detail::Timeline;
using Firing = Timeline::Firing;

// Changes the timeline when there is a living one, and hands the tween on for the next call of a chain.
template <class Handle, class Change>
Handle& IfActive(Handle& handle, std::shared_ptr<Timeline> timeline, Change change) {
  // The pointer was passed by value, which keeps the timeline alive through the change even if a
  // callback resets the handle.
  if (timeline && !timeline->Dead) change(*timeline);
  return handle;
}

template <class Matches>
void KillWhere(bool complete, Matches matches) {
  // Roots returns a copy, so kill callbacks may start or kill tweens during the walk.
  for (const auto& timeline : Timeline::Roots()) {
    if (matches(*timeline)) Tween(timeline).Kill(complete);
  }
}

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot) {
  return SetEase([=](float t) { return Evaluate(ease, t, overshoot); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Curve = std::move(curve); });
}

Tween& Tween::SetDelay(float seconds) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Delay = seconds; });
}

Tween& Tween::SetLoops(int count, LoopType type) {
  return IfActive(*this, _timeline, [&](Timeline& t) {
    // Timeline compares with Forever itself, so other negative counts become that value. A count
    // of 0 plays once.
    t.Loops = count < 0 ? Forever : count;
    t.Looping = type;
  });
}

Tween& Tween::SetId(std::string id) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Id = std::move(id); });
}

Tween& Tween::SetUnscaled(bool unscaled) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Unscaled = unscaled; });
}

Tween& Tween::SetAutoKill(bool autoKill) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.AutoKill = autoKill; });
}

Tween& Tween::SetTimeScale(float scale) {
  // Advance needs a step that is not negative. Scale 0 holds the tween where it is.
  return IfActive(*this, _timeline, [&](Timeline& t) { t.TimeScale = std::max(scale, 0.f); });
}

Tween& Tween::OnStepComplete(Callback callback) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.StepCompleted.push_back(std::move(callback)); });
}

Tween& Tween::OnComplete(Callback callback) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Finished.push_back(std::move(callback)); });
}

Tween& Tween::OnKill(Callback callback) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Killed.push_back(std::move(callback)); });
}

void Tween::ClearOnKill() {
  IfActive(*this, _timeline, [](Timeline& t) { t.Killed.clear(); });
}

void Tween::Complete(bool withCallbacks) {
  IfActive(*this, _timeline, [&](Timeline& t) { t.Complete(withCallbacks ? Firing::Everything : Firing::Completion); });
}

void Tween::Kill(bool complete) {
  IfActive(*this, _timeline, [&](Timeline& t) {
    // Must come before the kill, as a dead timeline no longer moves. Completing may already kill
    // it, and then the second kill does nothing. An endless one has no end to jump to and is just
    // killed.
    if (complete) t.Complete(Firing::Completion);
    t.Kill();
  });
}

bool Tween::IsActive() const { return _timeline && !_timeline->Dead; }
// Stays true after the automatic kill at the end, which tells a finished tween from one killed on
// its way.
bool Tween::IsComplete() const { return _timeline && _timeline->Completed; }
float Tween::Duration() const { return _timeline ? _timeline->Total() : 0; }

Task<> Tween::GetTask() const {
  // Nothing would wake a waiter added to a dead or completed timeline, so those get a default task
  // instead.
  return IsActive() && !IsComplete() ? _timeline->Waiters.emplace_back().GetTask() : Task<>();
}

// Plays from the next update, so fill it at once: if still empty by then, it counts as complete
// and is killed.
Sequence::Sequence(Scope& owner) : Tween(Timeline::Start(owner)) {}

Sequence& Sequence::Append(const Tween& tween) {
  // The old length is noted before Place extends it. After Append of 2 seconds and Join of 3, both
  // start at 0 and the next Append starts at 3.
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Place(t.LastAppendedAt = t.Length, tween._timeline); });
}

Sequence& Sequence::Join(const Tween& tween) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Place(t.LastAppendedAt, tween._timeline); });
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  // Leaves LastAppendedAt alone, so a later Join still goes with the last appended part.
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Place(at, tween._timeline); });
}

Sequence& Sequence::AppendInterval(float seconds) {
  return IfActive(*this, _timeline, [&](Timeline& t) {
    // The gap counts as the last part: a Join after it starts together with the gap, not behind
    // it.
    t.LastAppendedAt = t.Length;
    t.Length += std::max(seconds, 0.f);
  });
}

Sequence& Sequence::AppendCallback(Callback callback) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Place(t.LastAppendedAt = t.Length, std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  return IfActive(*this, _timeline, [&](Timeline& t) { t.Place(at, std::move(callback)); });
}

Tween tween::Progress(Scope& owner, float seconds, std::function<void(float)> apply) {
  const auto timeline = Timeline::Start(owner);
  // With length 0 the first update goes straight to progress 1.
  timeline->Length = std::max(seconds, 0.f);
  timeline->Apply = std::move(apply);
  return Tween(timeline).SetEase(Ease::OutQuad);
}

void tween::KillById(const std::string& id, bool complete) {
  // Tweens without an id have an empty one, so an empty search must match nothing.
  KillWhere(complete, [&](const Timeline& timeline) { return !id.empty() && timeline.Id == id; });
}

void tween::KillOf(const Scope& owner, bool complete) {
  KillWhere(complete, [&](const Timeline& timeline) { return timeline.Owner == &owner; });
}

void tween::KillAll() {
  KillWhere(false, [](const Timeline&) { return true; });
}

}  // namespace bw
