/*
 * Draws a sprite stretched over a rectangle placed around its pivot.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"

namespace bw {

SpriteRenderer::SpriteRenderer(const bw::Sprite* sprite, int sortingOrder) : Sprite(sprite) {
  SortingOrder = sortingOrder;
}

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int sortingOrder)
    : SpriteRenderer(GetSprite(spriteName), sortingOrder) {}

void SpriteRenderer::Draw(DrawList& list) {
  if (!Sprite) return;
  // Flipping an axis mirrors the sprite about its pivot, which is the origin here; the caller
  // restores the state.
  if (FlipX) list.Current.Transform.xAxis *= -1;
  if (FlipY) list.Current.Transform.yAxis *= -1;
  list.AddSprite(*Sprite, Bounds(), {Tint, Blend, Shade});
}

Rect SpriteRenderer::Bounds() const {
  if (!Sprite) return {};
  // A pivot of 0.5, 0.5 and a size of 100 by 60 put the corner at -50, -30.
  const Vec2 size = Size.value_or(Sprite->Size), corner = -Sprite->Pivot * size;
  return Rect::FromCorners(corner, corner + size);
}

}  // namespace bw
