/*
 * Rasterises a glyph the first time it is asked for and keeps it in a texture page. Get looks it
 * up by font, index, size and outline, and on a miss Add draws it into room that ShelfFor finds.
 * Pages are cut into rows of one height, filled from left to right. Trim empties glyphs, shelves
 * and pages together, because the glyphs hold coordinates into the pages.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/texture.h"
#include "engine/text/font.h"

namespace bw {
namespace {

constexpr int PageSize = 1024;
constexpr size_t PagesKept = 3;
constexpr int ShelfStep = 8;
constexpr int Border = 1;  // of empty pixels, which lets a glyph's edge blend out

constexpr float SmallestSize = 8;
constexpr float LargestSize = 192;
constexpr float SizesPerOctave = 5;

}  // namespace

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

// Rounds up to a fifth of an octave, then to a whole pixel: 20 has a log2 of 4.32, which becomes
// 4.4, or 21.1, and so 22.
int GlyphCache::SizeFor(float pixels) {
  const float octave = std::log2(pixels > SmallestSize ? std::min(pixels, LargestSize) : SmallestSize);
  return static_cast<int>(std::ceil(std::exp2(std::ceil(octave * SizesPerOctave) / SizesPerOctave)));
}

const CachedGlyph& GlyphCache::Get(const Font& font, uint32_t glyph, int pixels, float outline) {
  auto [entry, isNew] = _glyphs.try_emplace({&font, glyph, pixels, outline});
  if (isNew) entry->second = Add(font, glyph, pixels, outline);
  return entry->second;
}

void GlyphCache::Trim() {
  // Pages count from 0, so this waits until a fourth is in use. ShelfFor then refills the kept
  // textures from page 0.
  if (_shelves.empty() || _shelves.back().Page < PagesKept) return;
  _glyphs.clear();
  _shelves.clear();
  for (auto& page : _pages) page->Clear();
}

CachedGlyph GlyphCache::Add(const Font& font, uint32_t glyph, int pixels, float outline) {
  const auto em = static_cast<float>(pixels);
  const GlyphBitmap bitmap = font.Rasterise(glyph, pixels, outline * em);
  const int width = bitmap.Width + 2 * Border;
  const int height = bitmap.Height + 2 * Border;
  // Get stores this empty result too, so the glyph is not rasterised again at the next request.
  if (bitmap.Coverage.empty() || width > PageSize || height > PageSize) return {};

  Shelf& shelf = ShelfFor(width, height);
  const int x = std::exchange(shelf.Used, shelf.Used + width);
  Texture& page = *_pages.at(shelf.Page);
  page.WriteCoverage(x + Border, shelf.Y + Border, bitmap.Width, bitmap.Coverage);

  const auto scaled = [](int left, int top, int across, int down, float unit) {
    return Rect{left / unit, top / unit, across / unit, down / unit};
  };
  // The second rectangle starts at the bottom edge: Top 10 and Height 12 give 10 + 1 - 14 = -3,
  // two rows below the baseline and the border.
  return {&page, scaled(x, shelf.Y, width, height, PageSize),
          scaled(bitmap.Left - Border, bitmap.Top + Border - height, width, height, em)};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
  // A height of 21 becomes 24, so that glyphs of nearly the same height share a shelf. PageSize is
  // a multiple of the step, so what Add lets through still fits a page.
  height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.Height == height && shelf.Used + width <= PageSize) return shelf;
  }
  Shelf next{0, 0, height, 0};
  if (!_shelves.empty()) next = {_shelves.back().Page, _shelves.back().Y + _shelves.back().Height, height, 0};
  if (next.Y + height > PageSize) next = {next.Page + 1, 0, height, 0};
  if (next.Page == _pages.size()) _pages.push_back(std::make_unique<Texture>(PageSize, PageSize));
  // The reference holds only until another shelf is added.
  return _shelves.emplace_back(next);
}

}  // namespace bw
