// Shows a sprite with its pivot on the node.
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"

namespace bw {

class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(const bw::Sprite* sprite = nullptr, int sortingOrder = 0);
  // Logs an error when there is no sprite of that name.
  explicit SpriteRenderer(std::string_view spriteName, int sortingOrder = 0);

  void Draw(DrawList& list) override;

  // What it covers, in its node's units.
  Rect Bounds() const;

  const bw::Sprite* Sprite;
  Color Tint = White;
  BlendMode Blend = BlendMode::Alpha;
  bw::Shade Shade = bw::Shade::Normal;
  bool FlipX = false, FlipY = false;
  // When set, the sprite is stretched to this size, keeping any slice borders.
  std::optional<Vec2> Size;
};

}  // namespace bw
