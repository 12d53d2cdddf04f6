// Where one figure halts in front of another that stands on its way, so that the two are drawn apart.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace bw::Game {

struct StandOff {
  Vec2 Point;
  // Of the points of the path, the one nearest it on the far side: it stands there or just ahead of it.
  size_t Behind = 0;
};

// `pathBack` runs from where the other stands back along the way that the walker came. `walker` is the walker's
// drawn rectangle around its own position. Gives the first point of the path at which the walker stands at least
// `gap` clear of `other`, or the path's last point when there is none.
StandOff StandOffPoint(std::span<const Vec2> pathBack, Rect other, Rect walker, float gap);

}  // namespace bw::Game
