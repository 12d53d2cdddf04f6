/*
 * Reads a scalable font through FreeType, measures its glyphs in ems and draws them as coverage
 * bitmaps at a given pixel size. Measurements are independent of size and cached by character,
 * while Rasterise works anew on each call. Both load into the face's single glyph slot, so a load
 * overwrites the one before.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bw {
namespace {

// Light faces are thickened, so that a fallback glyph does not look starved beside bold neighbours.
constexpr int BoldWeightClass = 600;
// In ems: at 100 pixels it adds 4.5 pixels.
constexpr float LightFaceExtraWeight = 0.045f;

// FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  bitmap.Coverage.reserve(size_t{source.width} * source.rows);
  for (int row = 0; row < bitmap.Height; ++row) {
    // Goes row by row because pitch, the distance between row starts, may exceed the width; the
    // copy has no padding.
    std::copy_n(source.buffer + row * source.pitch, source.width, std::back_inserter(bitmap.Coverage));
  }
  return bitmap;
}

}  // namespace

struct Font::Face {
  // FreeType reads from these bytes without copying them, so they have to outlive Handle.
  std::string File;
  FT_Library Library = nullptr;
  FT_Face Handle = nullptr;
  FT_Stroker Stroker = nullptr;

  ~Face() {
    // The stroker goes before the library that it was made from. Closing the library also closes
    // the face.
    FT_Stroker_Done(Stroker);
    FT_Done_FreeType(Library);
  }

  float ToEms(FT_Pos units) const { return static_cast<float>(units) / Handle->units_per_EM; }
};

Font::Font(std::string name, std::string file) : _name(std::move(name)), _face(std::make_unique<Face>()) {
  Face& face = *_face;
  face.File = std::move(file);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(face.File.data());
  // FreeType returns nonzero on failure, so the chain stops at the first step that fails.
  if (FT_Init_FreeType(&face.Library) || FT_Stroker_New(face.Library, &face.Stroker) ||
      FT_New_Memory_Face(face.Library, bytes, std::ssize(face.File), 0, &face.Handle) || !FT_IS_SCALABLE(face.Handle)) {
    throw std::runtime_error("Cannot read the font " + _name);
  }
  if (!FT_Load_Char(face.Handle, 'H', FT_LOAD_NO_SCALE)) {
    _capHeight = face.ToEms(face.Handle->glyph->metrics.horiBearingY);
  }
  // Null when the font has no such table, and then no weight is added.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.Handle, FT_SFNT_OS2));
  if (os2 && os2->usWeightClass < BoldWeightClass) _extraWeight = LightFaceExtraWeight;
}

Font::~Font() = default;

GlyphMetrics Font::Measure(char32_t code) {
  // A glyph that fails to load keeps its default metrics in the cache and is not tried again.
  auto [entry, isNew] = _metrics.try_emplace(code);
  if (isNew) {
    const FT_UInt index = FT_Get_Char_Index(_face->Handle, code);
    if (!FT_Load_Glyph(_face->Handle, index, FT_LOAD_NO_SCALE)) {
      entry->second = {index, _face->ToEms(_face->Handle->glyph->metrics.horiAdvance)};
    }
  }
  return entry->second;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
  // Starts at zero, so a failed lookup means no kerning.
  FT_Vector kerning{};
  FT_Get_Kerning(_face->Handle, left, right, FT_KERNING_UNSCALED, &kerning);
  return _face->ToEms(kerning.x);
}

GlyphBitmap Font::Rasterise(uint32_t glyph, int pixels, float outline) const {
  FT_Face face = _face->Handle;
  if (FT_Set_Pixel_Sizes(face, 0, pixels) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  if (const FT_Pos extra = ToFixed(_extraWeight * static_cast<float>(pixels))) {
    FT_Outline_Embolden(&face->glyph->outline, extra);
    // Emboldening grows the shape to the right and upwards, so half is taken back to centre it. At
    // 32 pixels extra is 92, and the shift is -46.
    FT_Outline_Translate(&face->glyph->outline, -extra / 2, -extra / 2);
  }

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (outline > 0) {
    FT_Stroker_Set(_face->Stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, which gives the whole glyph grown by the outline and not a
    // hollow ring. The old shape is freed and replaced.
    FT_Glyph_StrokeBorder(&shape, _face->Stroker, false, true);
  }
  GlyphBitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    // The cast holds only after a successful conversion, which has replaced shape with a bitmap
    // glyph.
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace bw
