// Dims its rectangle, all but the holes that are on its node's children.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "tutorial/overlay/holes.h"

namespace bw::Game {

class BlackScreen final : public ui::Graphic {
 public:
  // It begins clear: the tint's alpha is the level of the dimming.
  explicit BlackScreen(Color color) { Tint = color.WithAlpha(0); }

  void Draw(DrawList& list) override;
};

// Rectangles that cover `area` exactly once, except where the openings are.
std::vector<Rect> AreaAround(Rect area, const std::vector<Rect>& openings);

}  // namespace bw::Game
