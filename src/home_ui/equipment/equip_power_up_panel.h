// A toast that counts the hero's power from what it was to what it is.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace bw::UI {

class EquipPowerUpPanel final : public Component {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Label> powerUpText;
    Ref<Node> arrowUp, arrowDown;
    Ref<ui::Label> changeText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Show(float oldPower, float newPower);

 private:
  Parts _parts;
  Sequence _statSeq;
};

ui::Builder PowerUpToast(ui::Builder parent);

}  // namespace bw::UI
