// Turns raw touches into pointer events on the canvases. One tap is one click, however many fingers are down.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "engine/ui/pointer.h"

namespace bw {
class Input;
struct Touch;
struct WheelTurn;
}  // namespace bw

namespace bw::ui {

class EventSystem : public Component {
 public:
  // The newest that is enabled; null when there is none.
  static EventSystem* Current();

  // Any finger anywhere, before the controls hear of it, and whatever the gate says: it went down; it lifted close to
  // where it went down.
  Event<const PointerEvent&> Pressed, Tapped;

  // For scripted play: where on the screen a tap would reach the node's control, or why none would.
  struct Reach {
    std::optional<Vec2> Point;
    std::string Obstacle;
  };
  Reach FindTapPoint(const Node& node) const;

 protected:
  enum class Access { Denied, PressOnly, Full };
  // The gate: what a touch on that node (null for none) may do.
  virtual Access AccessTo(const Node*) const { return Access::Full; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pointer {
    PointerEvent Event;
    Ref<Node> Pressed, Clickable, Draggable, Hovered;
    bool Strayed = false;
  };

  void OnTouch(const Touch& touch);
  void OnWheel(const WheelTurn& turn);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer);
  void Release(Pointer& pointer, bool cancelled);
  void Hover(Pointer& pointer, Node* node);
  std::string ObstacleAt(Vec2 screen, const Node& target) const;

  Inject<Input> _input;
  std::map<int, Pointer> _pointers;
};

}  // namespace bw::ui
