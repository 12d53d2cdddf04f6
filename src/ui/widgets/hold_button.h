// Repeats while it is held: after half a second, once every tenth.
#pragma once

#include "engine/events/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace bw::UI {

class HoldButton final : public ui::WithRect<>, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  HoldButton() { GetRect().Touchable = true; }

  // Just before the first repeat; each repeat; the release, also of a tap that never repeated.
  Event<> OnStartHold, Hold, OnEndHold;

  float HoldDuration = 0.5f;
  float UpgradeInterval = 0.1f;

  void OnPointerDown(const ui::PointerEvent&) override { _isHeld = _isHoldEnter = true; }
  void OnPointerUp(const ui::PointerEvent&) override { LetGo(); }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void LetGo();

  bool _isHeld = false, _isHoldEnter = false;
  float _holdTime = 0, _upgradeTimer = 0;
};

}  // namespace bw::UI
