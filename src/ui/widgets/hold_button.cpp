#include "ui/widgets/hold_button.h"

#include "engine/async/loop.h"

namespace bw::UI {

void HoldButton::OnUpdate() {
  if (!_isHeld) return;
  _holdTime += Time::Delta();
  if (_holdTime < HoldDuration) return;
  _upgradeTimer += Time::Delta();
  if (_upgradeTimer < UpgradeInterval) return;

  _upgradeTimer = 0;
  if (std::exchange(_isHoldEnter, false)) OnStartHold();
  Hold();
}

// Switched off under the finger, it would never hear of the release and would repeat by itself when it came back.
void HoldButton::OnDisable() {
  if (_isHeld) LetGo();
}

void HoldButton::LetGo() {
  _isHeld = _isHoldEnter = false;
  _holdTime = _upgradeTimer = 0;
  OnEndHold();
}

}  // namespace bw::UI
