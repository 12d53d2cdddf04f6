// Makes a rectangle clickable. It has no look of its own: a face follows `StateChanged`.
#pragma once

#include "engine/async/task.h"
#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::ui {

class Image;

class Button final : public WithRect<>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerHoverHandler {
 public:
  Button() { GetRect().Touchable = true; }

  Event<> Clicked;
  // Ends with the next click, after those who subscribed earlier have heard of it.
  Task<> NextClick();

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // By its own switch and by the canvas groups above it.
  bool IsInteractable() const;
  bool IsPressed() const { return _isHeld && _isInside; }
  // It was pressed or let go, or its own switch changed.
  Event<> StateChanged;

  // The picture that stands for the button, if any.
  Ref<Image> TargetImage;
  // False when another component decides what counts as a click, and raises `Clicked`.
  bool ClicksItself = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { SetTouch(false, false); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { SetTouch(_isHeld, true); }
  void OnPointerExit(const PointerEvent&) override { SetTouch(_isHeld, false); }

 private:
  void OnDisable() override { SetTouch(false, false); }
  void SetTouch(bool held, bool inside);

  bool _interactable = true, _isHeld = false, _isInside = false;
};

}  // namespace bw::ui
