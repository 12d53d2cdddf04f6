#include "engine/ui/scroll_view.h"

#include "engine/async/loop.h"

namespace bw::ui {
namespace {

constexpr float UnitsPerNotch = 160;
// The share of its speed that a flick still has after a second.
constexpr float Glide = 0.135f;
constexpr float SlowestSpeed = 4;
// Rates, each per second: how an overstretched list returns and brakes, and how the speed follows the finger.
constexpr float SpringRate = 14, BrakeRate = 30, TrackingRate = 20;
constexpr float Stiffness = 0.55f;

// The further beyond an end the finger pulls, the less the content follows.
float Stretch(float pull, float viewLength) {
  return viewLength > 0 ? std::copysign((1 - 1 / (std::abs(pull) * Stiffness / viewLength + 1)) * viewLength, pull) : 0;
}

}  // namespace

ScrollView::ScrollView(RectTransform& content, Axis direction) : _content(content), _direction(direction) {
  GetRect().Touchable = true;
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = _content->GetNode().LocalPosition();
  Along(position, _direction) = offset;
  _content->GetNode().SetLocalPosition(position);
}

ScrollView::Range ScrollView::Limits() const {
  const Rect view = GetRect().Bounds(), content = _content->Bounds();
  const float endsMeet = Along(view.Max() - content.Max(), _direction);
  const float startsMeet = Along(view.Min() - content.Min(), _direction);
  if (endsMeet <= startsMeet) return {endsMeet, startsMeet};
  // Content that is too short to scroll rests on its pivot's side.
  const float rest = Lerp(startsMeet, endsMeet, Along(_content->Pivot(), _direction));
  return {rest, rest};
}

void ScrollView::JumpTo(float offset) {
  Velocity = {};
  SetOffset(Limits().Clamp(offset));
}

float ScrollView::NormalizedPosition() const {
  const Range limits = Limits();
  return InverseLerp(limits.Max, limits.Min, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
  RectTransform::RebuildLayouts();
  const Range limits = Limits();
  JumpTo(Lerp(limits.Max, limits.Min, position));
}

void ScrollView::CenterOn(const RectTransform& item) {
  RectTransform::RebuildLayouts();
  const Vec2 away = GetNode().ToLocal(item.WorldBounds().Center()) - GetRect().Bounds().Center();
  JumpTo(Offset() - Along(away, _direction));
}

void ScrollView::BringIntoView(Rect worldArea) {
  RectTransform::RebuildLayouts();
  const Rect view = GetRect().Bounds(), area = GetNode().WorldTransform().Inverse().Bounds(worldArea);
  // How far the area reaches past the view on its low side and on its high one.
  const float low = std::max(0.f, Along(view.Min() - area.Min(), _direction));
  const float high = std::max(0.f, Along(area.Max() - view.Max(), _direction));
  // A list begins at its top, or at its left.
  const bool startsHigh = _direction == Axis::Y;
  const float move = low > 0 && high > 0 ? (startsHigh ? -high : low) : low - high;
  JumpTo(Offset() + move);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  Velocity = {};
  _grip = Offset() - Along(GetNode().ToLocal(event.World - event.WorldDelta), _direction);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  const float wanted = _grip + Along(GetNode().ToLocal(event.World), _direction);
  const float allowed = Limits().Clamp(wanted);
  SetOffset(allowed + Stretch(wanted - allowed, Along(GetRect().Size(), _direction)));
}

void ScrollView::OnWheel(float notches) {
  JumpTo(Offset() + notches * (_direction == Axis::Y ? -UnitsPerNotch : UnitsPerNotch));
}

void ScrollView::OnDisable() {
  _isDragging = false;
  Velocity = {};
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!_isDragging) {
    Coast(seconds);
  } else if (Inertia && seconds > 0) {
    float& speed = Along(Velocity, _direction);
    speed = Lerp(speed, (Offset() - _lastOffset) / seconds, seconds * TrackingRate);
  }
  if (std::exchange(_lastOffset, Offset()) != Offset()) Scrolled();
}

void ScrollView::Coast(float seconds) {
  float& speed = Along(Velocity, _direction);
  if (!Inertia || std::abs(speed) < SlowestSpeed) speed = 0;
  if (speed == 0 && Limits().Clamp(Offset()) == Offset()) return;

  RectTransform::RebuildLayouts();
  const float offset = Offset() + speed * seconds;
  const float allowed = Limits().Clamp(offset);
  const float beyond = (offset - allowed) * std::exp(-SpringRate * seconds);
  speed *= offset == allowed ? std::pow(Glide, seconds) : std::exp(-BrakeRate * seconds);
  SetOffset(std::abs(beyond) < 0.5f ? allowed : allowed + beyond);
}

}  // namespace bw::ui
