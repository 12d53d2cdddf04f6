// The ready-made tweens of numbers and of a node's transform.
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace bw::tween {
namespace {

// Pairs a getter with its setter, so that the helpers below are written once for all the
// properties of a node.
template <class T>
struct Property {
  T (Node::*get)() const;
  void (Node::*set)(T);
};

constexpr Property<Vec2> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> LocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<float> LocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};
constexpr Property<float> Turn{&Node::RotationY, &Node::SetRotationY};

// The node is owner as well as target, so its end kills the tween and the bound pointers are not
// called again.
template <class T>
TweenOf<T> Whole(Node& node, Property<T> property, T to, float seconds) {
  return Value(node, std::bind_front(property.get, &node), std::bind_front(property.set, &node), to, seconds);
}

TweenOf<float> OneAxis(Node& node, Property<Vec2> property, float Vec2::* axis, float to, float seconds) {
  const auto get = [=, &node] { return (node.*property.get)().*axis; };
  const auto set = [=, &node](float value) {
    // Reads the whole vector afresh at each step and changes one axis, so that a second tween may
    // move the other axis at the same time.
    Vec2 vector = (node.*property.get)();
    vector.*axis = value;
    (node.*property.set)(vector);
  };
  return Value(node, get, set, to, seconds);
}

// Visits each offset from the start value in turn, ever more slowly, and ends where it began.
template <class T>
Tween Swing(Node& node, Property<T> property, std::vector<T> offsets, float seconds) {
  // The zero offsets at both ends make the motion leave from rest and return to it; N offsets
  // therefore give N + 1 legs.
  offsets.insert(offsets.begin(), T{});
  offsets.push_back(T{});
  // Shared, because the setter may be copied and all copies must agree on the rest value. It is
  // read on the first step, not when the tween is made, and kept for later loops.
  const auto rest = std::make_shared<std::optional<T>>();
  const auto apply = [=, &node](float t) {
    if (!*rest) *rest = (node.*property.get)();
    // Leg n lasts n parts of the whole, so the legs done are the inverse of a triangular number.
    const int legs = static_cast<int>(offsets.size()) - 1;
    const float parts = Clamp01(t) * legs * (legs + 1) / 2;
    // With three legs there are 6 parts. Halfway, parts = 3 and (sqrt(25) - 1) / 2 = 2, the start
    // of the last leg. At the end the formula gives 3, which the limit turns back into 2, or the
    // offsets would be read past their end.
    const int leg = std::min(FloorToInt((std::sqrt(8 * parts + 1) - 1) / 2), legs - 1);
    const float within = Evaluate(Ease::OutQuad, (parts - leg * (leg + 1) / 2.f) / (leg + 1));
    (node.*property.set)(**rest + Lerp(offsets[leg], offsets[leg + 1], within));
  };
  // Each leg is eased by itself, so the default out-quad over the whole must be switched off.
  return Progress(node, seconds, apply).SetEase(Ease::Linear);
}

// The number of offsets between the two rests, at least one. Ten a second for half a second gives
// 5 - 1 = 4 offsets, hence five legs.
int Swings(int vibrato, float seconds) { return std::max(TruncateToInt(vibrato * seconds), 2) - 1; }

template <class T>
Tween Punch(Node& node, Property<T> property, T punch, float seconds, int vibrato, float elasticity) {
  const int swings = Swings(vibrato, seconds);
  std::vector<T> offsets;
  for (int i = 0; i < swings; ++i) {
    // Fades with each swing and changes sides: four swings at elasticity 1 give 1, -0.8, 0.6 and
    // -0.4 times the punch. At elasticity 0 the odd ones return to rest instead of crossing it.
    offsets.push_back(punch * ((1 - i / (swings + 1.f)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity))));
  }
  return Swing(node, property, std::move(offsets), seconds);
}

}  // namespace

Tween Number(Scope& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Value(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Count(Scope& owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> set) {
  // The end is set as given, since a double cannot hold every 64-bit difference exactly. The steps
  // before it are computed in double because a float loses whole numbers above 2^24.
  return Progress(owner, seconds,
                  [=](float t) { set(t == 1 ? to : from + RoundToLong(static_cast<double>(to - from) * t)); });
}

Tween DelayedCall(Scope& owner, float seconds, Tween::Callback callback) {
  // The callback hangs on the end of the step, not on the sequence as an item, so Complete()
  // without callbacks still runs it. A plain Kill does not, and with several loops it runs after
  // each.
  return Sequence(owner).AppendInterval(seconds).OnStepComplete(std::move(callback));
}

TweenOf<Vec2> Move(Target target, Vec2 to, float seconds) { return Whole(target.Node, WorldPosition, to, seconds); }

TweenOf<float> MoveY(Target target, float to, float seconds) {
  return OneAxis(target.Node, WorldPosition, &Vec2::y, to, seconds);
}

TweenOf<Vec2> LocalMove(Target target, Vec2 to, float seconds) {
  return Whole(target.Node, LocalPosition, to, seconds);
}

TweenOf<float> LocalMoveX(Target target, float to, float seconds) {
  return OneAxis(target.Node, LocalPosition, &Vec2::x, to, seconds);
}

TweenOf<float> LocalMoveY(Target target, float to, float seconds) {
  return OneAxis(target.Node, LocalPosition, &Vec2::y, to, seconds);
}

TweenOf<Vec2> Scale(Target target, Vec2 to, float seconds) { return Whole(target.Node, LocalScale, to, seconds); }

TweenOf<Vec2> Scale(Target target, float to, float seconds) { return Scale(target, Vec2{to, to}, seconds); }

TweenOf<float> ScaleX(Target target, float to, float seconds) {
  return OneAxis(target.Node, LocalScale, &Vec2::x, to, seconds);
}

TweenOf<float> ScaleY(Target target, float to, float seconds) {
  return OneAxis(target.Node, LocalScale, &Vec2::y, to, seconds);
}

TweenOf<float> Rotate(Target target, float degrees, float seconds) {
  return Whole(target.Node, LocalRotation, degrees, seconds);
}

TweenOf<float> RotateY(Target target, float degrees, float seconds) {
  return Whole(target.Node, Turn, degrees, seconds);
}

Tween Jump(Target target, Vec2 to, float height, int jumps, float seconds) {
  const auto from = std::make_shared<std::optional<Vec2>>();
  const auto apply = [=, &node = target.Node](float t) {
    // Taken on the first step, so a jump that is delayed or placed in a sequence starts from
    // wherever the node is by then.
    if (!*from) *from = node.Position();
    // At least one arc. With two jumps, t = 0.25 gives arcs = 0.5, the top of the first one; at t
    // = 1 the fraction is 0, so the node lands exactly on the target.
    const float arcs = t * std::max(jumps, 1), within = arcs - std::floor(arcs);
    // The parabola 4w(1 - w) is 0 at both ends of an arc and 1 in its middle, which makes `height`
    // the peak above the straight path.
    node.SetPosition(LerpUnclamped(**from, to, t) + Vec2{0, 4 * height * within * (1 - within)});
  };
  return Progress(target.Node, seconds, apply).SetEase(Ease::Linear);
}

Tween PunchScale(Target target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target.Node, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Target target, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(target.Node, LocalRotation, degrees, seconds, vibrato, elasticity);
}

// The directions are drawn when the tween is made, so its loops repeat the same rattle.
Tween ShakePosition(Target target, Vec2 strength, float seconds, int vibrato, float randomness) {
  const int swings = Swings(vibrato, seconds);
  std::vector<Vec2> offsets;
  float angle = strength.Angle();
  for (int i = 0; i < swings; ++i) {
    offsets.push_back(Vec2::FromAngle(angle) * strength * (1 - i / (swings + 1.f)));
    // Each swing turns from the one before, about half a circle; with randomness 0 the node goes
    // back and forth along one line.
    angle += 180 + Random::Cosmetic().Float(-randomness, randomness);
  }
  return Swing(target.Node, LocalPosition, std::move(offsets), seconds);
}

}  // namespace bw::tween
