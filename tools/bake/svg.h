// No sprite is rasterised larger than this on either side, so that four of the largest share an atlas page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/bitmap.h"

namespace bw::bake {

inline constexpr int MaxSpritePixels = 2040;

enum class SvgKind {
  Single,  // The document is one sprite.
  Sheet,   // Every top-level group with an id is a sprite.
  Rig,     // A sheet drawn in place: the sprites are named "<name>/<id>" and pivot on the document's origin.
};

struct Raster {
  std::string Name;
  std::array<double, 2> Size{};   // In canvas units.
  std::array<double, 2> Pivot{};  // Fractions of the size, from the bottom left.
  std::array<double, 4> Slice{};  // Left, top, right and bottom, in units.
  Bitmap Image;
};

// The sprites of one SVG document; docs/art.md describes the attributes that frame them.
std::vector<Raster> Rasterise(const std::string& svg, const std::string& name, SvgKind kind);

}  // namespace bw::bake
