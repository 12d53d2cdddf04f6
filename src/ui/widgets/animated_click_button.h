// The game's springing press: the button shrinks under the finger with a very short vibration, and clicks as it springs
// back, unless the finger slid off. `kit::Animate` sets one up.
#pragma once

#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "ui/widgets/point_events_receiver.h"

namespace bw {
struct Sprite;
}
namespace bw::Core {
class IVibrationController;
}
namespace bw::ui {
class Button;
class CanvasGroup;
}  // namespace bw::ui

namespace bw::UI {

class AnimatedClickButton final : public Component {
 public:
  struct Parts {
    // What gates the button; if not given, the outermost group above it.
    Ref<ui::CanvasGroup> interactableGroup;
    // A second place to be touched, beside its own node.
    Ref<PointEventsReceiver> additionalReceiver;
  };
  // It scales its own node and drives the button there, if there is one.
  explicit AnimatedClickButton(Parts parts = {}) : _parts(std::move(parts)) {}

  const Ref<ui::Button>& Button() const { return _button; }
  bool IsButtonAssigned() const { return static_cast<bool>(_button); }
  bool IsGroupInteractable() const;
  bool IsAnyAnimPlaying() const { return _pointerDownTween || _pointerUpTween; }

  // Switches the gating group, and the overlay with it.
  void Interactable(bool value);
  // In colour or in grey.
  void Active(bool value);
  void SetTransform(Node& animated) { _animateTransform = animated; }
  // As if the finger had lifted.
  void PlayPointerUpAnimProgrammatically(bool escaped);
  void TriggerWindowButton();

  // Added to the resting scale at the top of the spring, and taken from it while pressed.
  Vec2 PeakScale{0.05f, 0.05f}, ReducedScale{0.05f, 0.05f};
  float ReduceDuration = 0.05f;
  bool NeedVibration = true;
  // When set, the button's image shows the one while pressed and the other afterwards.
  const Sprite *PressedSprite = nullptr, *ReleasedSprite = nullptr;
  // Shown while the button is not interactable.
  Ref<Node> DisabledOverlay;

 private:
  void OnCreate() override;
  void Listen(PointEventsReceiver& receiver);
  void Press();
  void Release(const ui::PointerEvent& event);
  void Spring(bool escaped);
  void SwapSprite(const Sprite* sprite);

  Inject<Core::IVibrationController> _vibrationController;
  Parts _parts;
  Ref<Node> _animateTransform = GetNode();
  Ref<ui::Button> _button;
  Tween _pointerDownTween, _pointerUpTween;
  Vec2 _startScale;
  bool _buttonPressed = false, _buttonEscaped = false;
};

}  // namespace bw::UI
