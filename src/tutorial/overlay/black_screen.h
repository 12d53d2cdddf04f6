// Dims its rectangle, all but the holes that are on its node's children.
#pragma once

#include <vector>

#include "engine/ui/veil.h"
#include "tutorial/overlay/holes.h"

namespace bw::Game {

class BlackScreen final : public ui::Veil {
 public:
  // It begins clear: the tint's alpha is the level of the dimming.
  explicit BlackScreen(Color color) { Tint = color.WithAlpha(0); }

  // Its holes' openings.
  std::vector<Rect> Openings() const override;
  void Draw(DrawList& list) override;
};

}  // namespace bw::Game
