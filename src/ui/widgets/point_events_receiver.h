// Turns the touches on its rectangle into events that anyone can subscribe to.
#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::UI {

// Keeps no state of its own: a handler passes its event straight on, so subscribers run while the
// touch is still being handled. AnimatedClickButton can take one as a second place to be touched.
class PointEventsReceiver final : public ui::WithRect<>,
                                  public ui::IPointerClickHandler,
                                  public ui::IPointerHoverHandler,
                                  public ui::IPointerDownHandler,
                                  public ui::IPointerUpHandler {
 public:
  PointEventsReceiver() { GetRect().Touchable = true; }

  // Subscribers get a reference to the event, so one that needs it later has to keep a copy of
  // what it reads.
  Event<const ui::PointerEvent&> OnPointerClicked, OnPointerEntered, OnPointerExited, OnPointerDowned, OnPointerUpped;

  void OnPointerClick(const ui::PointerEvent& event) override { OnPointerClicked(event); }
  void OnPointerEnter(const ui::PointerEvent& event) override { OnPointerEntered(event); }
  void OnPointerExit(const ui::PointerEvent& event) override { OnPointerExited(event); }
  void OnPointerDown(const ui::PointerEvent& event) override { OnPointerDowned(event); }
  void OnPointerUp(const ui::PointerEvent& event) override { OnPointerUpped(event); }
};

}  // namespace bw::UI
