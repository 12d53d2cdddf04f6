/*
 * Passes touches to handler components on the same node, by two routes: the engine's own events,
 * where presses and clicks depend on the canvas group, and the TutorialPointer calls, which skip
 * that check for presses. The second route also remembers where the element stood at its first
 * press, and a release may then start the move back there.
 */
#include "tutorial/overlay/pointer_forwarding.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace bw::Game {
namespace {

using ui::PointerEvent;

constexpr float ResetSeconds = 0.5f;

template <class Handler>
void Forward(const Node& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // A node without such a handler drops the event silently.
  if (auto* handler = node.TryGet<Handler>()) (handler->*method)(event);
}

}  // namespace

void TutorialPointerHandler::OnPointerDown(const PointerEvent& event) {
  if (IsInteractable()) Forward(GetNode(), &ITutorialPointerDownHandler::OnPointerDown, event);
}

void TutorialPointerHandler::OnPointerUp(const PointerEvent& event) {
  Forward(GetNode(), &ITutorialPointerUpHandler::OnPointerUp, event);
}

void TutorialPointerHandler::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) TutorialPointerClick(event);
}

void TutorialPointerHandler::TutorialPointerDown(const PointerEvent& event) {
  if (_inMove) return;
  // Stored before the handler runs, which may move the element, and kept for all later presses, so
  // every return ends at the same place.
  if (!_startPos) _startPos = GetNode().Position();
  Forward(GetNode(), &ITutorialPointerDownHandler::OnPointerDown, event);
}

void TutorialPointerHandler::TutorialPointerUp(const PointerEvent& event) {
  if (_inMove) return;
  // The handler hears of the release before the way back begins.
  OnPointerUp(event);
  if (_resetable) ResetPosition();
}

void TutorialPointerHandler::TutorialPointerClick(const PointerEvent& event) {
  Forward(GetNode(), &ITutorialPointerClickHandler::OnPointerClick, event);
}

void TutorialPointerHandler::ResetPosition() {
  // Without an earlier TutorialPointerDown there is nowhere to return to.
  if (!_startPos) return;
  _inMove = true;
  Sequence(*this).Append(tween::Move(*this, *_startPos, ResetSeconds)).OnComplete([this] { _inMove = false; });
}

bool TutorialPointerHandler::IsInteractable() const {
  const auto* group = GetNode().FindInParents<ui::CanvasGroup>();
  // No group above counts as not interactable.
  return group && group->Interactable;
}

void TutorialPointerEventSender::OnPointerDown(const PointerEvent& event) {
  GetNode().Get<ui::Button>().OnPointerDown(event);
}

void TutorialPointerEventSender::OnPointerUp(const PointerEvent& event) {
  GetNode().Get<ui::Button>().OnPointerUp(event);
}

}  // namespace bw::Game
