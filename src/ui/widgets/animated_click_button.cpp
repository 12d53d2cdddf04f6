/*
 * Turns pointer events into a click with a shrink and a bounce. `Press` starts the shrink,
 * `Release` judges whether the finger strayed, and `Spring` bounces back and raises the click.
 * `OnCreate` must come first, as it records the rest scale and subscribes to the events. The
 * node's own receiver and the additional one share the same press state and tweens.
 */
#include "ui/widgets/animated_click_button.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/device/vibration_controller.h"

namespace bw::UI {
namespace {

constexpr float ToPeakSeconds = 0.15f, ToRestSeconds = 0.1f;
// A finger that lifts within this many pixels of where it came down has clicked, wherever it has been.
constexpr float EscapeDistance = 20;

// Climbs to the root before looking at any node, so the highest group wins and the node's own
// counts only when none lies above it.
ui::CanvasGroup* OutermostGroup(const Node& node) {
  ui::CanvasGroup* above = node.Parent() ? OutermostGroup(*node.Parent()) : nullptr;
  return above ? above : node.TryGet<ui::CanvasGroup>();
}

}  // namespace

void AnimatedClickButton::OnCreate() {
  _startScale = GetNode().LocalScale();
  _button = GetNode().TryGet<ui::Button>();
  // Leaves the click to `Spring`, which raises it along with the bounce.
  if (_button) _button->ClicksItself = false;
  if (!_parts.interactableGroup) _parts.interactableGroup = OutermostGroup(GetNode());
  Listen(GetNode().GetOrAdd<PointEventsReceiver>());
  if (_parts.additionalReceiver) Listen(*_parts.additionalReceiver);
}

void AnimatedClickButton::Listen(PointEventsReceiver& receiver) {
  receiver.OnPointerDowned.Subscribe(*this, &AnimatedClickButton::Press);
  receiver.OnPointerUpped.Subscribe(*this, &AnimatedClickButton::Release);
  // An exit counts only during a press, and then stays noted until the next one, even if the
  // finger returns.
  receiver.OnPointerExited.Subscribe(*this, [this] { _buttonEscaped |= _buttonPressed; });
}

// The groups further out count too: a card with a group of its own is still locked with its window.
bool AnimatedClickButton::IsGroupInteractable() const {
  return !_parts.interactableGroup || ui::IsInteractable(_parts.interactableGroup->GetNode());
}

void AnimatedClickButton::Interactable(bool value) {
  // The flag belongs to the group, so other such buttons inside it are locked as well.
  if (!_parts.interactableGroup) return;
  _parts.interactableGroup->Interactable = value;
  if (DisabledOverlay) DisabledOverlay->SetActive(!value);
}

// Changes only the look: a grey button still takes presses.
void AnimatedClickButton::Active(bool value) {
  if (_button && _button->TargetImage) _button->TargetImage->Grey = !value;
}

// Needs a `ui::Button` on the node; `Spring` checks for one before calling.
void AnimatedClickButton::TriggerWindowButton() { _button->Clicked(); }

void AnimatedClickButton::Press() {
  if (!IsGroupInteractable() || (_button && !_button->Interactable())) return;
  _pointerDownTween.Kill();
  _pointerUpTween.Kill();
  SwapSprite(PressedSprite);
  _buttonEscaped = false;
  _buttonPressed = true;
  // Measured from the rest scale and not the current one, so quick repeated presses do not shrink
  // the button further and further.
  _pointerDownTween = tween::Scale(_animateTransform, _startScale - ReducedScale, ReduceDuration);
  if (NeedVibration && _vibrationController) {
    _vibrationController->VibrateEffect(Core::VibrationEffect::VERY_SHORT_VIBRATION);
  }
}

// A press that began while the button was locked is no press; one that was locked midway must not stay shrunk.
void AnimatedClickButton::Release(const ui::PointerEvent& event) {
  if (!std::exchange(_buttonPressed, false)) return;
  // Bounces back without a click.
  if (!IsGroupInteractable()) return Spring(true);
  const bool strayed = Distance(event.PressPosition, event.Position) > EscapeDistance;
  // A finger that left the button and lifts 12 pixels across and 16 down from its start is exactly
  // 20 away, and still clicks; at 21 it does not. Without an exit or a drag, distance alone never
  // prevents the click.
  PlayPointerUpAnimProgrammatically(event.Cancelled || ((_buttonEscaped || event.Dragging) && strayed));
}

void AnimatedClickButton::PlayPointerUpAnimProgrammatically(bool escaped) {
  if (!IsGroupInteractable()) return;
  _buttonPressed = false;
  // With a shrink tween in place the bounce waits for its completion, so a quick tap shows the
  // whole shrink before it clicks.
  if (!_pointerDownTween) return Spring(escaped);
  _pointerDownTween.OnComplete([self = Ref<AnimatedClickButton>(this), escaped] { self->Spring(escaped); });
}

void AnimatedClickButton::Spring(bool escaped) {
  _pointerUpTween.Kill();
  SwapSprite(ReleasedSprite);
  _pointerUpTween = Sequence(*this)
                        .Append(tween::Scale(_animateTransform, _startScale + PeakScale, ToPeakSeconds))
                        .Append(tween::Scale(_animateTransform, _startScale, ToRestSeconds))
                        .InsertCallback(0, [this, escaped] {
                          // Runs as the bounce starts, not after its 0.25 seconds. The lock is
                          // checked again because it may have come while the shrink was finishing.
                          if (_button && !escaped && IsGroupInteractable()) TriggerWindowButton();
                        });
}

void AnimatedClickButton::SwapSprite(const Sprite* sprite) {
  // Without a pressed sprite the picture is never touched, on release either.
  if (PressedSprite && _button && _button->TargetImage) _button->TargetImage->OverridePicture = sprite;
}

}  // namespace bw::UI
