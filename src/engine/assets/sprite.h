// A picture on an atlas page. Held as `const Sprite*`, null for none.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace bw {

class Texture;

// The borders of a nine-slice sprite, in units: they keep their size while the middle stretches.
struct SliceBorders {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool operator==(const SliceBorders&) const = default;
};

struct Sprite final : Asset {
  // What it covers when its pivot is at the origin.
  Rect Bounds() const { return {-Pivot.x * Size.x, -Pivot.y * Size.y, Size.x, Size.y}; }
  bool IsSliced() const { return Slice != SliceBorders{}; }

  // The texture coordinates of a point given in fractions of the sprite, from its bottom left.
  Vec2 UvAt(Vec2 fraction) const { return {Uv.x + fraction.x * Uv.width, Uv.y + (1 - fraction.y) * Uv.height}; }

  const Texture* Page = nullptr;
  Rect Uv;     // Fractions of the page, from its top left.
  Vec2 Size;   // In units.
  Vec2 Pivot;  // Fractions of the size, from the bottom left.
  SliceBorders Slice;
  // Every pixel of it, edges included, hides what lies under it.
  bool Opaque = false;
};

}  // namespace bw
