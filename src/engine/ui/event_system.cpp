/*
 * Touches become press, hover, drag, release and click calls on handler components, found by
 * walking up from the node that was hit. A record per finger lives from its press to its lift;
 * each touch refreshes the event in it and hands it to Press, Move or Release, and all three keep
 * the hovered node up to date. AccessTo is asked along the way and can refuse a press or end one
 * midway. FindTapPoint works in the other direction, testing points on a node with the same hit
 * test.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace bw::ui {
namespace {

// In canvas units.
constexpr float DragThreshold = 24;

std::vector<EventSystem*> enabledSystems;

// The list is built before any handler is called, so a handler that adds a component to the node
// does not disturb the loop in Send.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
  std::vector<Handler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// Stops at the first node with an enabled handler of at least one of the listed types. A null
// start gives null.
template <class... Handlers>
Node* NearestWith(Node* node) {
  while (node && (HandlersOn<Handlers>(*node).empty() && ...)) node = node->Parent();
  return node;
}

// A null node is ignored, so callers can pass a failed search or an emptied reference as it is.
template <class Handler, class Parameter, class Argument>
void Send(const Node* node, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!node) return;
  for (Handler* handler : HandlersOn<Handler>(*node)) Guarded([&] { (handler->*method)(argument); });
}

Vec2 ToWorld(Vec2 screen) { return Camera::Main() ? Camera::Main()->ScreenToWorld(screen) : screen; }

}  // namespace

EventSystem* EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.back(); }

void EventSystem::OnCreate() {
  _input->Touched.Subscribe(*this, &EventSystem::OnTouch);
  _input->WheelTurned.Subscribe(*this, &EventSystem::OnWheel);
}

void EventSystem::OnEnable() { enabledSystems.push_back(this); }
void EventSystem::OnDisable() { std::erase(enabledSystems, this); }

void EventSystem::OnTouch(const Touch& touch) {
  if (!IsActiveAndEnabled()) return;
  if (touch.Phase == TouchPhase::Down) {
    // A finger that goes down twice without a lift has its old press ended as cancelled first. The
    // old record leaves the map beforehand, so Press cannot mistake it for another finger holding
    // the control.
    if (auto stale = _pointers.extract(touch.Finger)) Release(stale.mapped(), true);
    _pointers[touch.Finger].Event = {
        .Position = touch.Position, .PressPosition = touch.Position, .Finger = touch.Finger};
  }
  // A move or lift without a record is dropped, as when the finger went down while this system was
  // disabled.
  const auto found = _pointers.find(touch.Finger);
  if (found == _pointers.end()) return;

  Pointer& pointer = found->second;
  PointerEvent& event = pointer.Event;
  // Both ends are converted with the camera as it is now, so a camera that moved between two
  // touches adds nothing to the delta. The old position must be read before it is overwritten.
  event.World = ToWorld(touch.Position);
  event.WorldDelta = event.World - ToWorld(event.Position);
  event.Position = touch.Position;
  event.Over = Canvas::HitTest(touch.Position);
  // Once set, this stays set, even if the finger returns. On a screen twice as many pixels wide as
  // the canvas has units, the limit is 48 pixels.
  pointer.Strayed |= Distance(event.Position, event.PressPosition) > DragThreshold * Screen::Size().x / Canvas::Width;

  if (touch.Phase == TouchPhase::Down) return Press(pointer);
  if (touch.Phase == TouchPhase::Move) return Move(pointer);

  // The extracted handle keeps the record alive, and `pointer` valid, until the function ends.
  auto lifted = _pointers.extract(found);
  const bool cancelled = touch.Phase == TouchPhase::Cancel;
  if (!cancelled && !pointer.Strayed) Guarded([&] { Tapped(event); });
  Release(pointer, cancelled || AccessTo(event.Over.Get()) == Access::Denied);
}

void EventSystem::OnWheel(const WheelTurn& turn) {
  Node* over = Canvas::HitTest(turn.Position);
  if (AccessTo(over) == Access::Full) Send(NearestWith<IWheelHandler>(over), &IWheelHandler::OnWheel, turn.Notches);
}

void EventSystem::Press(Pointer& pointer) {
  Guarded([&] { Pressed(pointer.Event); });
  Node* over = pointer.Event.Over.Get();
  const Access access = AccessTo(over);
  if (access == Access::Denied) return;

  Node* pressed = NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(over);
  const auto holdsIt = [&](const auto& other) { return other.second.Pressed.Get() == pressed; };
  // One finger holds a control at a time; a second one on it gets no press, click or drag. The
  // null check matters because fingers that pressed nothing hold null too.
  if (pressed && std::ranges::any_of(_pointers, holdsIt)) return;

  pointer.Pressed = pressed;
  pointer.Clickable = NearestWith<IPointerClickHandler>(over);
  // With PressOnly a control can be pressed and clicked, but not dragged.
  if (access == Access::Full) pointer.Draggable = NearestWith<IDragHandler>(over);
  Hover(pointer, over);
  Send(pressed, &IPointerDownHandler::OnPointerDown, pointer.Event);
}

void EventSystem::Move(Pointer& pointer) {
  PointerEvent& event = pointer.Event;
  // The record stays in the map with its targets emptied, so the finger can no longer click or
  // drag until it goes down again.
  if (AccessTo(event.Over.Get()) == Access::Denied) return Release(pointer, true);
  Hover(pointer, event.Over.Get());
  if (!pointer.Draggable || !pointer.Strayed) return;

  if (!std::exchange(event.Dragging, true)) {
    pointer.Clickable = nullptr;
    // A button inside a list loses its press to the list here. When the same node takes both, it
    // keeps the press and hears of the lift in the usual way.
    if (pointer.Pressed != pointer.Draggable) {
      // The copy keeps the cancelled mark out of the drag events that follow.
      PointerEvent stolen = event;
      stolen.Cancelled = true;
      Send(std::exchange(pointer.Pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, stolen);
    }
    Send(pointer.Draggable.Get(), &IDragHandler::OnBeginDrag, event);
  }
  Send(pointer.Draggable.Get(), &IDragHandler::OnDrag, event);
}

// Each target is emptied before its handler is called, so releasing the same record again sends no
// second up, click or drag end.
void EventSystem::Release(Pointer& pointer, bool cancelled) {
  PointerEvent& event = pointer.Event;
  event.Cancelled = cancelled;
  Node* clickable = std::exchange(pointer.Clickable, nullptr).Get();
  Node* draggable = std::exchange(pointer.Draggable, nullptr).Get();
  // Decided before the up handlers run, as they may change the scene. Handler nodes are compared,
  // not hit nodes: a press on a button's icon that lifts on its label still clicks.
  const bool clicks = !cancelled && clickable == NearestWith<IPointerClickHandler>(event.Over.Get());

  if (!cancelled) Hover(pointer, event.Over.Get());
  Send(std::exchange(pointer.Pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
  if (clicks) Send(clickable, &IPointerClickHandler::OnPointerClick, event);
  if (event.Dragging) Send(draggable, &IDragHandler::OnEndDrag, event);
  Hover(pointer, nullptr);
}

// Parents common to both nodes hear nothing. From A/B/C to A/D, C and B are left, then D is
// entered, and A stays as it was.
void EventSystem::Hover(Pointer& pointer, Node* node) {
  Node* previous = std::exchange(pointer.Hovered, node).Get();
  for (Node* left = previous; left && !(node && node->IsWithin(*left)); left = left->Parent()) {
    Send(left, &IPointerHoverHandler::OnPointerExit, pointer.Event);
  }
  for (Node* entered = node; entered && !(previous && previous->IsWithin(*entered)); entered = entered->Parent()) {
    Send(entered, &IPointerHoverHandler::OnPointerEnter, pointer.Event);
  }
}

EventSystem::Reach EventSystem::FindTapPoint(const Node& node) const {
  const auto area = VisibleScreenRect(node);
  if (!area) return {.Obstacle = "it is not visible"};

  // The middle may be covered while an edge is free, as with the backdrop of a dialog.
  constexpr Vec2 Candidates[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.03f}};
  for (const Vec2 fraction : Candidates) {
    // An area from (100, 200) of size (200, 100) is tried at (200, 250) first, then at (200, 220).
    const Vec2 point = area->Min() + area->Size() * fraction;
    if (ObstacleAt(point, node).empty()) return {point};
  }
  return {.Obstacle = ObstacleAt(area->Center(), node)};
}

// An empty result means that a tap would get through.
std::string EventSystem::ObstacleAt(Vec2 screen, const Node& target) const {
  Node* hit = Canvas::HitTest(screen);
  if (!hit) return "it takes no touches";
  const Node* control = NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
  // A label that takes no touches itself counts as reached when the hit lands on the control
  // around it.
  const bool isPartOfControl = control == hit && target.IsWithin(*hit) && !target.Get<RectTransform>().Touchable;
  if (!hit->IsWithin(target) && !isPartOfControl) return "it is covered by " + hit->Path();
  if (AccessTo(hit) == Access::Denied) return "the input gate is shut";
  const auto* button = control ? control->TryGet<Button>() : nullptr;
  if (button ? !button->IsInteractable() : !IsInteractable(*hit)) return "it is disabled";
  return {};
}

}  // namespace bw::ui
