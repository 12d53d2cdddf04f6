// The area that the game draws on, in pixels from its bottom left. It can change between any two frames.
#pragma once

#include "engine/core/math.h"

namespace bw::Screen {

struct Metrics {
  Vec2 Size{1080, 2400};
  // What no notch or system bar covers.
  Rect SafeArea{0, 0, Size.x, Size.y};
  // 0 when it is not known.
  float Dpi = 0;
};

// Set by the platform, or by a test.
inline Metrics Current;

inline Vec2 Size() { return Current.Size; }
inline Rect SafeArea() { return Current.SafeArea; }
inline float Dpi() { return Current.Dpi; }

}  // namespace bw::Screen
