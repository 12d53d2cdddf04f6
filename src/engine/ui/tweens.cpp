/*
 * Builds tweens from a getter, a setter and a target value. Field writes a plain member directly,
 * while Property goes through the owner's methods, so that whatever the setter does besides
 * storing the value happens at each step too.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace bw::tween {
namespace {

// Both lambdas keep a reference to the field itself, so it has to be a member that lives as long
// as its owner.
template <class T>
TweenOf<T> Field(Component& owner, T& field, T to, float seconds) {
  return Value<T>(owner.GetNode(), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

template <class T, class Owner>
TweenOf<T> Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to, float seconds) {
  return Value<T>(owner.GetNode(), std::bind_front(get, &owner), std::bind_front(set, &owner), to, seconds);
}

TweenOf<float> AnchoredMoveAlong(ui::Axis axis, Node& node, float to, float seconds) {
  auto& rect = node.Get<ui::RectTransform>();
  const auto set = [&rect, axis](float value) {
    // The whole position is read afresh at each step and one axis replaced, so that an X and a Y
    // tween can run on the same node together.
    Vec2 position = rect.AnchoredPosition();
    Along(position, axis) = value;
    rect.SetAnchoredPosition(position);
  };
  return Value<float>(node, [&rect, axis] { return Along(rect.AnchoredPosition(), axis); }, set, to, seconds);
}

}  // namespace

TweenOf<float> Fade(ui::CanvasGroup& group, float alpha, float seconds) {
  return Field(group, group.Alpha, alpha, seconds);
}

TweenOf<float> Fade(ui::Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.Tint.a, alpha, seconds);
}

TweenOf<float> Fill(ui::Image& image, float amount, float seconds) {
  return Field(image, image.FillAmount, amount, seconds);
}

// Goes through SetValue, so each step is clamped to 0 to 1 and raises Changed when it alters the
// value.
TweenOf<float> Fill(ui::Slider& slider, float value, float seconds) {
  return Property(slider, &ui::Slider::Value, &ui::Slider::SetValue, value, seconds);
}

TweenOf<Vec2> AnchoredMove(Target target, Vec2 to, float seconds) {
  using ui::RectTransform;
  return Property(target.Node.Get<RectTransform>(), &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition, to, seconds);
}

TweenOf<float> AnchoredMoveX(Target target, float to, float seconds) {
  return AnchoredMoveAlong(ui::Axis::X, target.Node, to, seconds);
}

TweenOf<float> AnchoredMoveY(Target target, float to, float seconds) {
  return AnchoredMoveAlong(ui::Axis::Y, target.Node, to, seconds);
}

TweenOf<Vec2> SizeDelta(Target target, Vec2 to, float seconds) {
  using ui::RectTransform;
  // A step that alters the size also refits the children and invalidates the layout.
  return Property(target.Node.Get<RectTransform>(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to,
                  seconds);
}

}  // namespace bw::tween
