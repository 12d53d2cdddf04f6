/*
 * Turns pointer events into a held and an inside flag, and raises StateChanged when their
 * combination, or the button's own switch, changes.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"

namespace bw::ui {

Task<> Button::NextClick() {
  const TaskSource<> click;
  Scope listening;
  Clicked.Subscribe(listening, [click] { click.SetResult(); });
  co_await click;
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  // The hold is dropped either way, so a button unlocked under a finger is not pressed until the
  // next touch down.
  _isHeld = false;
  StateChanged();
}

bool Button::IsInteractable() const { return _interactable && ui::IsInteractable(GetNode()); }

void Button::OnPointerDown(const PointerEvent&) { SetTouch(IsInteractable(), true); }

void Button::OnPointerClick(const PointerEvent&) {
  if (ClicksItself && IsInteractable()) Clicked();
}

void Button::SetTouch(bool held, bool inside) {
  const bool wasPressed = IsPressed();
  _isHeld = held;
  _isInside = inside;
  if (IsPressed() != wasPressed) StateChanged();
}

}  // namespace bw::ui
