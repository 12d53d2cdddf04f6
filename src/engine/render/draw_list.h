// One frame's picture as textured triangles, added back to front. They are clipped as they come, and gathered into as
// few batches as leave the picture unchanged: a shape joins an earlier batch of its texture whenever nothing drawn
// since lies under it. A null texture is plain white. At the end of the frame, what opaque rectangles added later hide
// whole is left out.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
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
  // Ends it: leaves out each shape that the opaque rectangles added after it hide whole, and any batch left empty. A
  // rectangle is opaque when it is upright, solid, and plain white or an opaque sprite.
  void Finish();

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
  // From the sprite's own texels only; an upright one of an opaque sprite can hide what lies under it.
  void AddQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Paint& paint = {});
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
  // A rectangle in the coordinates of the finished points.
  struct Extent {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    float Left = Infinity, Top = Infinity, Right = -Infinity, Bottom = -Infinity;

    void Include(float x, float y);
    Extent Within(const Extent& other) const;
    bool IsEmpty() const { return !(Left < Right && Top < Bottom); }
    bool operator==(const Extent&) const = default;
  };
  // What one call added, and where it went.
  struct Shape {
    uint32_t Batch, Begin, End;  // A run of the batch's indices.
    Extent Visible;
    bool Opaque, Hidden = false;
  };

  void AddRect(const Texture* texture, Rect area, Rect uv, const Paint& paint, bool opaque);
  // `opaque` when the vertices tile an upright rectangle in the shapes' coordinates, from texels that are all opaque.
  void AddShape(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                const Paint& paint, bool opaque);
  Point Place(const Vertex& vertex, const Paint& paint) const;
  Extent ClipExtent() const;
  Batch& BatchFor(const Texture* texture, const Paint& paint, const Extent& extent);
  void AddClipped(Batch& batch, std::array<Point, 3> triangle, const Extent& clip);

  Vec2 _screenSize;
  std::vector<Point> _points;
  std::vector<Batch> _batches;  // Kept from frame to frame for their memory.
  size_t _batchCount = 0;
  std::vector<int16_t> _topBatch;  // For each cell of a coarse grid over the screen, the last batch that touches it.
  std::vector<Shape> _shapes;
  size_t _opaqueShapes = 0;
};

}  // namespace bw
