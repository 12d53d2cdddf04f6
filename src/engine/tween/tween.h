// Tweens change a value over time; sequences place tweens and callbacks on a timeline.
//
// A tween plays from the moment it is made, takes its start value when it first moves, and eases out-quad unless told
// otherwise. It belongs to a scope, usually its target node's, and is killed with it; in a sequence it is then skipped.
// `co_await tween` returns when it completes or is killed. Handles may be copied and dropped freely, and every call on
// an empty or dead one does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace bw {

namespace detail {
class Timeline;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

  // Settings; make them before the tween first moves or joins a sequence.
  Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot);
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTimeScale(float scale);

  // Each adds a callback to those already there.
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);
  void ClearOnKill();

  // Jumps to the end. The callbacks of the completion fire; those placed on a sequence only when asked for.
  void Complete(bool withCallbacks = false);
  void Kill(bool complete = false);

  // Not yet killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsComplete() const;
  // With all loops, without the delay.
  float Duration() const;

  Task<> GetTask() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::Timeline> _timeline;
};

class Sequence : public Tween {
 public:
  // An empty handle, as for a field. `Sequence(*this)` makes a real one.
  Sequence() = default;
  explicit Sequence(Scope& owner);

  // After everything so far; together with the last one appended; at a time from the start.
  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);
};

namespace detail {

template <class T>
struct TweenedValue {
  std::function<T()> get;
  std::function<void(T)> set;
  T to;
  std::optional<T> from;
  bool relative = false;

  void Apply(float t) {
    if (!from) from = get();
    const T end = relative ? *from + to : to;
    set(t == 1 ? end : LerpUnclamped(*from, end, t));
  }
};

}  // namespace detail

// A tween between two values. `From` and `Relative` come first in a chain.
template <class T>
class TweenOf : public Tween {
 public:
  TweenOf(Tween tween, std::shared_ptr<detail::TweenedValue<T>> value) : Tween(tween), _value(std::move(value)) {}

  // Starts from this value, and sets it at once unless told not to.
  TweenOf& From(T value, bool setNow = true) {
    _value->from = value;
    if (setNow) _value->set(value);
    return *this;
  }
  // The target is an offset from the start value.
  TweenOf& Relative() {
    _value->relative = true;
    return *this;
  }

 private:
  std::shared_ptr<detail::TweenedValue<T>> _value;
};

namespace tween {

// A node, a component's node, or that of a reference to either.
struct Target {
  Target(Node& node) : Node(node) {}
  Target(const Component& component) : Node(component.GetNode()) {}
  template <class T>
  Target(const Ref<T>& reference) : Target(*reference) {}
  bw::Node& Node;
};

// Calls `apply` with the eased progress, from 0 to 1. Every other tween is built on it.
Tween Progress(Scope& owner, float seconds, std::function<void(float)> apply);

// Any float, vector or colour that `owner` keeps alive.
template <class T>
TweenOf<T> Value(Scope& owner, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
  const auto value = std::make_shared<detail::TweenedValue<T>>(std::move(get), std::move(set), to);
  return {Progress(owner, seconds, [value](float t) { value->Apply(t); }), value};
}

Tween Number(Scope& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Count(Scope& owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set);
Tween DelayedCall(Scope& owner, float seconds, Tween::Callback callback);

// In the world.
TweenOf<Vec2> Move(Target target, Vec2 to, float seconds);
TweenOf<float> MoveY(Target target, float to, float seconds);
// In the parent's space.
TweenOf<Vec2> LocalMove(Target target, Vec2 to, float seconds);
TweenOf<float> LocalMoveX(Target target, float to, float seconds);
TweenOf<float> LocalMoveY(Target target, float to, float seconds);
TweenOf<Vec2> Scale(Target target, Vec2 to, float seconds);
TweenOf<Vec2> Scale(Target target, float to, float seconds);
TweenOf<float> ScaleX(Target target, float to, float seconds);
TweenOf<float> ScaleY(Target target, float to, float seconds);
// The whole way to that local angle, which may lie several turns off.
TweenOf<float> Rotate(Target target, float degrees, float seconds);
TweenOf<float> RotateY(Target target, float degrees, float seconds);

// Goes to a world position in that many arcs of that height.
Tween Jump(Target target, Vec2 to, float height, int jumps, float seconds);

// Out by `punch` and back like a spring: `vibrato` swings a second, reaching `elasticity` of the way to the far side.
Tween PunchScale(Target target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Target target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

// Rattles `vibrato` times a second, ever more weakly, straying up to `randomness` degrees from straight across.
Tween ShakePosition(Target target, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);

void KillById(const std::string& id, bool complete = false);
// The tweens that belong to that very scope or node.
void KillOf(const Scope& owner, bool complete = false);
void KillAll();

}  // namespace tween
}  // namespace bw
