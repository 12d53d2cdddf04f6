/*
 * Turns a drag's place along the fill's parent into a value, and shows a value by stretching the
 * fill's anchors.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace bw::ui {

Slider::Slider(RectTransform& fill, Axis direction) : _fill(fill), _direction(direction) { ShowValue(); }

void Slider::SetValue(float value) {
  value = value > 0 ? std::min(value, 1.f) : 0;
  // Compared after clamping, so dragging further past an end raises no more events.
  if (std::exchange(_value, value) == value) return;
  ShowValue();
  Changed(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  // Measured on the parent, since the fill's own length changes with the value.
  const RectTransform* track = _fill->ParentRect();
  if (!track || !GetRect().Touchable || !IsInteractable(GetNode())) return;
  const Rect bounds = track->Bounds();
  SetValue(InverseLerp(Along(bounds.Min(), _direction), Along(bounds.Max(), _direction),
                       Along(track->GetNode().ToLocal(event.World), _direction)));
}

void Slider::ShowValue() {
  Vec2 reach{1, 1};
  Along(reach, _direction) = _value;
  _fill->SetAnchors({0, 0}, reach);
}

}  // namespace bw::ui
