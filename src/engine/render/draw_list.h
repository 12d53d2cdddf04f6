// One frame's picture as textured triangles, added back to front. They are clipped as they come, and gathered into as
// few batches as leave the picture unchanged: a shape joins an earlier batch of its texture whenever nothing drawn
// since lies under it. A null texture is plain white.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/render/paint.h"

namespace bw {

struct Sprite;

struct Vertex {
  Vec2 Position;
  Vec2 Uv;
  Color Tint = White;
};

class DrawList {
 public:
  // What applies to everything added. The screen is measured in pixels from its bottom left.
  struct State {
    Affine Transform;    // From the shapes' coordinates to the screen.
    Color Tint = White;  // On top of each shape's own.
    Rect Clip;           // On the screen.
  };

  // Puts the state back as it was when this was made.
  class [[nodiscard]] Saved {
   public:
    explicit Saved(DrawList& list) : _list(list), _state(list.Current) {}
    Saved(const Saved&) = delete;
    ~Saved() { _list.Current = _state; }

   private:
    DrawList& _list;
    State _state;
  };

  // Starts a frame.
  void Reset(Vec2 screenSize);

  State Current;
  Saved Save() { return Saved(*this); }
  // Narrows the clip to the screen rectangle around `area`, which is in the shapes' coordinates.
  void ClipTo(Rect area);

  // At its own size, with its pivot on the origin.
  void AddSprite(const Sprite& sprite, const Paint& paint = {});
  // Stretched over `area`, keeping its slice borders (times `borderScale`) as far as they fit.
  void AddSprite(const Sprite& sprite, Rect area, const Paint& paint = {}, float borderScale = 1);
  // `uv` is measured from the texture's top left.
  void AddRect(const Texture* texture, Rect area, Rect uv, const Paint& paint = {});
  void Fill(Rect area, const Paint& paint) { AddRect(nullptr, area, {}, paint); }
  // The corners go round the quad, either way.
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint = {});
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    const Paint& paint = {});

  // The result, for the platform. Positions are pixels from the top left, as graphics drivers have them.
  struct Point {
    float X, Y, U, V;
    Pixel Tint;
  };
  struct Batch {
    const Texture* Source = nullptr;
    bw::Shade Shade = bw::Shade::Normal;
    bool Multiplies = false;
    std::vector<int> Indices;
  };
  std::span<const Point> Points() const { return _points; }
  // One draw call each.
  std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

 private:
  struct Extent;

  Point Place(const Vertex& vertex, const Paint& paint) const;
  Extent ClipExtent() const;
  Batch& BatchFor(const Texture* texture, const Paint& paint, const Extent& extent);
  void AddClipped(Batch& batch, std::array<Point, 3> triangle, const Extent& clip);

  Vec2 _screenSize;
  std::vector<Point> _points;
  std::vector<Batch> _batches;  // Kept from frame to frame for their memory.
  size_t _batchCount = 0;
  std::vector<int16_t> _topBatch;  // For each cell of a coarse grid over the screen, the last batch that touches it.
};

}  // namespace bw
