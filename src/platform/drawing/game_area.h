// The part of a window that the game draws in, in its middle: no wider than 9:16 and no narrower than 9:21. The rest of
// the window is bars.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace bw {

// Widths for a height of 1.
inline constexpr float WidestGameArea = 9.f / 16, NarrowestGameArea = 9.f / 21;

inline Vec2 GameAreaIn(Vec2 window) {
  return {std::ceil(std::min(window.x, window.y * WidestGameArea)),
          std::ceil(std::min(window.y, window.x / NarrowestGameArea))};
}

}  // namespace bw
