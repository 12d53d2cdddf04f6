// Glyphs rasterised at the size they have on the screen, packed into a few textures as they are first drawn.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace bw {

class Font;
class Texture;

struct CachedGlyph {
  const Texture* Page = nullptr;  // null for a glyph without ink
  Rect Uv;
  Rect Bounds;  // in ems from the pen, y up
};

class GlyphCache {
 public:
  GlyphCache();
  ~GlyphCache();

  // The size at which to rasterise text that is `pixels` to the em. Sizes come in steps, so that a label that is
  // being scaled does not need new glyphs in every frame.
  static int SizeFor(float pixels);

  // `outline` is in ems.
  const CachedGlyph& Get(const Font& font, uint32_t glyph, int pixels, float outline);

  // Starts afresh when the cache has grown large. Only for when no draw list holds its pages' coordinates.
  void Trim();

 private:
  struct Shelf {
    size_t Page;
    int Y, Height, Used;
  };

  CachedGlyph Add(const Font& font, uint32_t glyph, int pixels, float outline);
  Shelf& ShelfFor(int width, int height);

  std::map<std::tuple<const Font*, uint32_t, int, float>, CachedGlyph> _glyphs;
  std::vector<std::unique_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
};

}  // namespace bw
