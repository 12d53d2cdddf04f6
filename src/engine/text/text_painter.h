// Puts placed text into a draw list, as sharp as the list's current transform allows.
#pragma once

#include <span>

#include "engine/render/paint.h"

namespace bw {

class DrawList;
struct FontMaterial;
struct GlyphQuad;

// The paint's tint colours the letters that no tag has coloured; its alpha applies to everything.
void PaintText(DrawList& list, std::span<const GlyphQuad> quads, const FontMaterial& material, const Paint& paint);

}  // namespace bw
