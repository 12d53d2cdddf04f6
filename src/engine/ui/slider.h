// A value from 0 to 1, shown by how much of its parent a fill rectangle covers. It is a progress bar until its
// rectangle is made touchable; then the finger sets it.
#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::ui {

class Slider final : public WithRect<>, public IPointerDownHandler, public IDragHandler {
 public:
  explicit Slider(RectTransform& fill, Axis direction = Axis::X);

  float Value() const { return _value; }
  // Clamps; what is no number counts as 0.
  void SetValue(float value);
  Event<float> Changed;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();

  Ref<RectTransform> _fill;
  Axis _direction;
  float _value = 0;
};

}  // namespace bw::ui
