// The window of a slot machine, behind which a strip of cells runs upwards.
#pragma once

#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace bw::UI {

class Reel final : public Component {
 public:
  Reel(Ref<Node> strip, float spacingY) : _strip(strip), _spacingY(spacingY) {}

  // Places are counted down the strip; the window begins on place 0.
  Node& AddCell(const Prefab& cell, int place);
  void MoveCell(Node& cell, int place) const;
  // Runs on by that many places, fast at first.
  Tween Spin(int places, float seconds);
  // The place in the window, once the reel has stopped.
  int Shown() const { return _shown; }

 private:
  Ref<Node> _strip;
  float _spacingY;
  int _shown = 0;
};

// Converts to a `Reel`.
ui::Builder ReelWindow(ui::Builder parent);

}  // namespace bw::UI
