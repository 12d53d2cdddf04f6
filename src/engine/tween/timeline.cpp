/*
 * Moves the playing timelines on once a frame and shows the state that belongs to their new time.
 * UpdateAll calls Advance, which spends the delay; GoTo then splits the time into loops, and Show
 * eases it, calls the setter and brings the placed items along. Children are driven through GoTo
 * by their parent, in its time, and no longer by UpdateAll. Callbacks run in the midst of all this
 * and may kill, extend or start timelines, which is why state is rechecked and lists are copied or
 * emptied first.
 */
#include "engine/tween/timeline.h"

#include <limits>

#include "engine/async/loop.h"
#include "engine/core/log.h"

namespace bw::detail {
namespace {

// Sums of frame times and of durations are floats, and must still meet.
constexpr float Tolerance = 1e-5f;

// Shares ownership, so a tween plays on after its last handle is dropped.
std::vector<std::shared_ptr<Timeline>> playing;
// Ends with the frame loop, which is how a new loop is noticed.
Subscription driver;

}  // namespace

std::shared_ptr<Timeline> Timeline::Start(Scope& owner) {
  if (!driver.Active()) {
    for (const auto& stale : std::exchange(playing, {})) stale->Kill();
    driver = Loop::Current().Every(Phase::Animate, Loop::Current(), UpdateAll);
  }
  const auto timeline = playing.emplace_back(std::make_shared<Timeline>());
  timeline->Owner = &owner;
  // If the scope does not accept it, the timeline is born dead: later settings pass it by and the
  // next update drops it.
  timeline->Dead = !timeline->JoinScope(owner);
  return timeline;
}

std::vector<std::shared_ptr<Timeline>> Timeline::Roots() {
  auto roots = playing;
  std::erase_if(roots, [](const auto& timeline) { return timeline->_nested; });
  return roots;
}

void Timeline::UpdateAll() {
  // What a callback starts waits for the next frame.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // Refers to the timeline, not to its slot, because a callback that starts a tween may move the
    // vector's storage.
    Timeline& timeline = *playing[i];
    if (timeline.Dead || timeline._nested || timeline.Completed) continue;
    timeline.Advance((timeline.Unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeline.TimeScale);
  }
  std::erase_if(playing, [](const auto& timeline) { return timeline->Dead || timeline->_nested; });
}

void Timeline::Place(float at, const std::shared_ptr<Timeline>& child) {
  if (Dead || !child || child->_nested || child.get() == this) return;
  child->_nested = true;
  // An endless part would make the sequence endless.
  if (child->Loops == Forever) child->Loops = 1;
  // The delay becomes part of the position. At 1 with delay 0.5, length 2 and three loops, the
  // child begins at 1.5 and the parent lasts at least 7.5. Later changes to the child's settings
  // do not alter this length.
  Length = std::max(Length, at + child->Delay + child->Total());
  Insert({at + child->Delay, child});
}

void Timeline::Place(float at, Tween::Callback callback) {
  Length = std::max(Length, at);
  Insert({at, nullptr, std::move(callback)});
}

void Timeline::Insert(Item item) {
  // Searches only what has not begun, so `_reached` stays valid; items of equal time keep the
  // order in which they were placed.
  const auto place = std::ranges::upper_bound(_items.begin() + _reached, _items.end(), item.at, {}, &Item::at);
  _items.insert(place, std::move(item));
}

float Timeline::Total() const {
  return Loops == Forever && Length > 0 ? std::numeric_limits<float>::infinity() : Length * std::max(Loops, 1);
}

void Timeline::Advance(float seconds) {
  // Only the rest of the delay is taken from the step: with 0.02 left, a frame of 0.05 still moves
  // the tween by 0.03.
  const float waiting = std::clamp(Delay - _waited, 0.f, seconds);
  _waited += waiting;
  if (_waited < Delay - Tolerance) return;

  // An endless loop forgets whole rounds, or its time would lose precision.
  if (Loops == Forever && _loop >= 2) {
    // Two rounds at a time, because yoyo tells forward from backward by whether the loop number is
    // odd.
    _loop -= 2;
    Position -= 2 * Length;
  }
  GoTo(Position + seconds - waiting, Firing::Everything);
}

void Timeline::GoTo(float time, Firing firing) {
  if (Dead || _orphaned) return;
  const auto self = shared_from_this();
  const bool over = time >= Total() - Tolerance;
  if (over && Completed) return;
  Position = over ? Total() : std::max(time, 0.f);
  Completed = over;

  // At the end this is the last loop, not the one after it: length 2 with three loops ends at 6,
  // where the division would give 3 instead of 2.
  const int loop = Length <= 0 ? 0 : over ? std::max(Loops, 1) - 1 : FloorToInt(Position / Length);
  for (; _loop < loop && !Dead; ++_loop) {
    ShowLoop(_loop, Length, firing);
    if (firing == Firing::Everything) Fire(StepCompleted);
    // Time -1 also undoes the items placed at 0, so they begin anew in the next round.
    if (Looping == LoopType::Restart) RewindItemsTo(-1);
  }
  _loop = loop;
  ShowLoop(loop, over ? Length : Position - Length * loop, firing);
  if (firing == Firing::Nothing || !over) return;

  Fire(StepCompleted);
  Fire(Finished);
  // A callback may have moved it back from its end.
  if (!Completed) return;
  // A nested timeline stays alive, since its parent may loop or rewind and need it again.
  AutoKill && !_nested ? Kill() : WakeWaiters();
}

void Timeline::ShowLoop(int loop, float time, Firing firing) {
  if (Dead) return;
  try {
    Show(Looping == LoopType::Yoyo && loop % 2 == 1 ? Length - time : time, firing);
  } catch (...) {
    Log::CurrentException();
    Kill();
  }
}

void Timeline::Show(float time, Firing firing) {
  float progress = Length > 0 ? time / Length : 1;
  if (Curve) {
    progress = Curve(progress);
    time = progress * Length;
  }
  // A copy, because the tween may be killed from inside its setter.
  if (const auto apply = Apply) apply(progress);
  time < _shown ? RewindItemsTo(time) : PlayItemsTo(time, firing);
}

// Stops at every item on the way, so that each begins in the state of its own moment however long the step is.
void Timeline::PlayItemsTo(float time, Firing firing) {
  const auto catchUp = [&](float moment) {
    _shown = moment;
    // A child's callback may kill this timeline; that sets `_reached` to 0 and ends the loop.
    for (size_t i = 0; i < _reached; ++i) {
      if (_items[i].child) _items[i].child->GoTo(moment - _items[i].at, firing);
    }
  };
  while (_reached < _items.size() && _items[_reached].at <= time + Tolerance) {
    const Item next = _items[_reached];
    catchUp(next.at);
    if (Dead) return;
    // Counted before the callback runs, as the callback may insert items or kill the timeline,
    // which resets the count.
    ++_reached;
    if (next.callback && firing == Firing::Everything) Guarded(next.callback);
  }
  catchUp(time);
}

void Timeline::RewindItemsTo(float time) {
  _shown = std::max(time, 0.f);
  // Goes backwards, so that where several children drive one value the earliest has the last word.
  for (size_t i = _reached; i-- > 0 && i < _items.size();) {
    const Item item = _items[i];
    if (item.at > time) _reached = i;
    if (!item.child) continue;
    item.child->GoTo(time - item.at, Firing::Nothing);
    if (item.at > time) item.child->RewindItemsTo(-1);
  }
}

void Timeline::Complete(Firing firing) {
  if (Loops != Forever) GoTo(Total(), firing);
}

void Timeline::Kill() {
  // Marked dead before any callback runs, so that a kill from inside one returns at once.
  if (std::exchange(Dead, true)) return;
  const auto self = shared_from_this();
  LeaveScope();
  _reached = 0;
  for (const Item& item : std::exchange(_items, {})) {
    if (item.child) item.child->Kill();
  }
  for (const auto& callback : std::exchange(Killed, {})) Guarded(callback);
  StepCompleted = Finished = {};
  Apply = nullptr;
  WakeWaiters();
}

void Timeline::Fire(const Callbacks& callbacks) {
  for (const auto& callback : Callbacks(callbacks)) {
    if (!Dead) Guarded(callback);
  }
}

void Timeline::WakeWaiters() {
  for (const auto& waiter : std::exchange(Waiters, {})) waiter.SetResult();
}

}  // namespace bw::detail
