/*
 * Turns laid-out quads into textured quads in a draw list. PaintText makes two passes over the
 * same quads, first drop shadows and outlines, then letters and inline pictures. Both passes take
 * glyph images from the shared cache at a size that follows the list's scale, and both end in
 * AddInCell, which maps a rectangle in ems onto the quad's own axes, so turned or stretched quads
 * need no special case.
 */
#include "engine/text/text_painter.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_engine.h"
#include "engine/text/text_layout.h"

namespace bw {
namespace {

constexpr float InlineSpriteSize = 1.15f;

// Draws `area`, which is in ems from the middle of the quad's cell.
void AddInCell(DrawList& list, const GlyphQuad& quad, const Texture* page, Rect area, Rect uv, const Paint& paint) {
  // The left edge is one em long, and turning it clockwise gives the matching step to the right:
  // up (0, 2) yields right (2, 0).
  const Vec2 up = quad.Corners[GlyphQuad::TopLeft] - quad.Corners[GlyphQuad::BottomLeft];
  const Vec2 right{up.y, -up.x};
  const Vec2 center = quad.Center();
  const auto corner = [&](float x, float y) {
    return Vertex{center + right * (area.x + x * area.width) + up * (area.y + y * area.height),
                  {uv.x + x * uv.width, uv.y + (1 - y) * uv.height}};
  };
  list.AddQuad(page, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, paint);
}

void AddPicture(DrawList& list, const GlyphQuad& quad, const Paint& paint) {
  const Sprite& sprite = *quad.Picture;
  // The longer side becomes 1.15 em: a 200 by 100 sprite is drawn 1.15 by 0.575.
  const Vec2 size = sprite.Size * (InlineSpriteSize / std::max(sprite.Size.x, sprite.Size.y));
  AddInCell(list, quad, sprite.Page, {-size.x / 2, -size.y / 2, size.x, size.y}, sprite.Uv, paint);
}

void AddGlyph(DrawList& list, const GlyphQuad& quad, const CachedGlyph& glyph, float drop, const Paint& paint) {
  if (!glyph.Page) return;
  Rect area = glyph.Bounds;
  // Bounds count from the pen position on the baseline, so half the advance and half the capital
  // height move them to the cell's middle.
  area.x -= quad.Advance / 2;
  area.y -= quad.Face->CapHeight() / 2 + drop;
  AddInCell(list, quad, glyph.Page, area, glyph.Uv, paint);
}

Paint Tinted(const Paint& paint, Color color) {
  color.a *= paint.Tint.a;
  return {color, paint.Blend, Shade::Normal};
}

}  // namespace

void PaintText(DrawList& list, std::span<const GlyphQuad> quads, const FontMaterial& material, const Paint& paint) {
  const float pixelsPerUnit = list.Current.Transform.yAxis.Length();
  GlyphCache& cache = Texts().Glyphs();
  const auto glyphOf = [&](const GlyphQuad& quad, float outline) -> const CachedGlyph& {
    return cache.Get(*quad.Face, quad.Glyph, GlyphCache::SizeFor(quad.Size * pixelsPerUnit), outline);
  };

  // Every outline lies behind every letter, or it would bite into the neighbours.
  if (material.Outline > 0 || material.Drop > 0) {
    for (const GlyphQuad& quad : quads) {
      if (!quad.IsVisible || quad.Picture) continue;
      const Paint ink = Tinted(paint, material.OutlineColor * White.WithAlpha(quad.Tint.value_or(White).a));
      const CachedGlyph& outline = glyphOf(quad, material.Outline);
      if (material.Drop > 0) AddGlyph(list, quad, outline, material.Drop, ink);
      if (material.Outline > 0) AddGlyph(list, quad, outline, 0, ink);
    }
  }
  for (const GlyphQuad& quad : quads) {
    if (quad.Picture) {
      AddPicture(list, quad, {{1, 1, 1, paint.Tint.a}, paint.Blend, paint.Shade});
    } else if (quad.IsVisible) {
      // Alpha is 1 here because Tinted multiplies by the paint's alpha; taking 0.5 from the paint
      // as well would give 0.25.
      const Color own{paint.Tint.r, paint.Tint.g, paint.Tint.b, 1};
      AddGlyph(list, quad, glyphOf(quad, 0), 0, Tinted(paint, quad.Tint.value_or(own)));
    }
  }
}

}  // namespace bw
