// What a component implements to hear of touches. An event goes to the nearest node, from the touched one upwards, that
// has an enabled handler for it.
#pragma once

#include "engine/scene/node.h"

namespace bw::ui {

struct PointerEvent {
  // In screen pixels.
  Vec2 Position, PressPosition;
  // The same point in the world, and how far it has moved there since the last event.
  Vec2 World, WorldDelta;
  // The touchable node under the pointer; empty when the touch goes through to the world.
  Ref<Node> Over;
  int Finger = 0;
  bool Dragging = false;
  // The press ends without counting: a list took it over as a drag, or the system or the input gate took it away.
  bool Cancelled = false;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

// On the node that took the press, wherever the finger lifts.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// The finger went down and up on the same node. It follows `OnPointerUp`.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// These go to every node that the finger enters or leaves, parents included.
class IPointerHoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~IPointerHoverHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace bw::ui
