// Lets a finger or the wheel move a larger rectangle behind its own. A flick coasts on, and the ends give and spring
// back. Disabling the component holds the content still.
#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::ui {

class ScrollView final : public WithRect<>, public IDragHandler, public IWheelHandler {
 public:
  // `content` is a child of this node.
  ScrollView(RectTransform& content, Axis direction);

  RectTransform& Content() const { return *_content; }

  // 0 shows the content's bottom or left end, 1 its top or right end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Jumps so that something in the content is in the middle, as far as the ends allow.
  void CenterOn(const RectTransform& item);
  // Jumps as little as shows the whole of an area of the content, in the world, as far as the ends allow; where the
  // view is shorter than the area, its start.
  void BringIntoView(Rect worldArea);

  // In units a second.
  Vec2 Velocity;
  bool Inertia = true;
  // The content has moved, for whatever reason. At most once a frame.
  Event<> Scrolled;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
  void OnWheel(float notches) override;

 private:
  struct Range {
    float Min, Max;
    float Clamp(float value) const { return std::clamp(value, Min, Max); }
  };

  void OnLateUpdate() override;
  void OnDisable() override;
  void Coast(float seconds);

  // The content's local position along the direction, and the positions at which it covers the view.
  float Offset() const { return Along(_content->GetNode().LocalPosition(), _direction); }
  void SetOffset(float offset);
  Range Limits() const;
  void JumpTo(float offset);

  Ref<RectTransform> _content;
  Axis _direction;
  bool _isDragging = false;
  float _grip = 0;
  float _lastOffset = 0;
};

}  // namespace bw::ui
