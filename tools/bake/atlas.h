// Packs images onto as few pages as it can, far enough apart to be drawn from mipmaps.
#pragma once

#include <vector>

#include "bake/bitmap.h"

namespace bw::bake {

struct Placement {
  int Page = 0;
  PixelRect Area;
};

struct Atlas {
  std::vector<Bitmap> Pages;          // Each no larger than it needs to be.
  std::vector<Placement> Placements;  // One for each image, in the order given.
};

Atlas PackAtlas(const std::vector<Bitmap>& images);

}  // namespace bw::bake
