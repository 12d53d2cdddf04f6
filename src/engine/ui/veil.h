// A dimming over its rectangle that leaves openings in it, through which what lies under stays in sight. Whatever is
// drawn over a veil stands against a dimmed backdrop: what the veil covers is no longer what the player reads, but for
// what shows through its openings.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace bw::ui {

class Veil : public Graphic {
 public:
  // Where it leaves what lies under it in sight, in the world.
  virtual std::vector<Rect> Openings() const { return {}; }

  void Draw(DrawList& list) override;

 protected:
  // Fills its rectangle but for the openings, in a list that is set to draw in the world.
  void DimAround(DrawList& list, const std::vector<Rect>& openings) const;
};

// Rectangles that cover `area` exactly once, except where the openings are.
std::vector<Rect> AreaAround(Rect area, const std::vector<Rect>& openings);

}  // namespace bw::ui
