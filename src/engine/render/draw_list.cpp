/*
 * Turns shapes into screen points and batched triangle indices. What is added ends up in AddShape,
 * which places the vertices, drops what the clip leaves out, asks BatchFor for a batch and records
 * a Shape. Finish reads those records from the top down to remove what is hidden, so it has to
 * come after the last shape. Reset has to come before the first one: it sets the screen height by
 * which y is flipped and sizes the grid that BatchFor reads.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"

namespace bw {
namespace {

using Point = DrawList::Point;

// Shapes that share a cell count as overlapping even when they do not touch. That can cost an
// extra batch, but never puts them in the wrong order. On a screen of 1080 by 2400 a cell is about
// 17 by 19 pixels.
constexpr int GridColumns = 64;
constexpr int GridRows = 128;
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

// Rounds to the nearest step, so 0.5 gives 128. Zero, negative numbers and NaN all fail the test
// and give 0, which keeps the cast in range.
uint8_t ToByte(float fraction) { return fraction > 0 ? static_cast<uint8_t>(std::min(fraction, 1.f) * 255 + 0.5f) : 0; }

Point Between(const Point& a, const Point& b, float t) {
  const auto mix = [t](float from, float to) { return std::lerp(from, to, t); };
  const auto channel = [&](uint8_t Pixel::* of) { return static_cast<uint8_t>(mix(a.Tint.*of, b.Tint.*of) + 0.5f); };
  return {mix(a.X, b.X),
          mix(a.Y, b.Y),
          mix(a.U, b.U),
          mix(a.V, b.V),
          {channel(&Pixel::R), channel(&Pixel::G), channel(&Pixel::B), channel(&Pixel::A)}};
}

// A triangle on its way through the four edges of a clip; each can add one corner.
struct Polygon {
  // Three corners and one more for each of the four cuts make seven at most, so eight are enough.
  std::array<Point, 8> Corners;
  int Count = 0;

  // Keeps the part where `axis` lies on the `side` (1 or -1) of `limit`.
  void Cut(float Point::* axis, float side, float limit) {
    Polygon kept;
    const auto keep = [&](const Point& corner) {
      if (kept.Count < std::ssize(Corners)) kept.Corners[kept.Count++] = corner;
    };
    for (int i = 0; i < Count; ++i) {
      const Point &from = Corners[i], &to = Corners[(i + 1) % Count];
      // Positive means inside, whichever side is kept, so one piece of code serves all four edges.
      const float fromInside = (from.*axis - limit) * side, toInside = (to.*axis - limit) * side;
      if (fromInside >= 0) keep(from);
      // The signs differ only where the edge truly crosses the limit; a corner exactly on it gives
      // 0 and is kept once, by the line above. From 3 inside to 1 outside, the new corner is at 3
      // / (3 + 1) = 0.75 of the way.
      if (fromInside * toInside < 0) keep(Between(from, to, fromInside / (fromInside - toInside)));
    }
    *this = kept;
  }
};

// Where the three bands of a nine-slice begin and end along one axis: on the area, and as fractions of the sprite.
struct Bands {
  std::array<float, 4> Area, Source;
};

// Whether the rectangles together leave no part of `area` showing. Gives up, and says no, on a mosaic of many pieces.
template <class Extent>
bool Covered(const std::vector<Extent>& covers, const Extent& area) {
  constexpr size_t MostPieces = 32;
  // One cover that hides the whole area is the cheap case. Only when it fails, and there are at
  // least two covers to combine, is the area cut up.
  if (std::ranges::any_of(covers, [&](const Extent& cover) { return area.Within(cover) == area; })) return true;
  if (covers.size() < 2) return false;

  std::vector<Extent> showing{area}, next;
  for (const Extent& cover : covers) {
    next.clear();
    for (const Extent& piece : showing) {
      const Extent hidden = piece.Within(cover);
      if (hidden.IsEmpty()) {
        next.push_back(piece);
        continue;
      }
      // What is left around the hidden part becomes up to four pieces: strips of full width before
      // and after it, then sides only as tall as the hidden part, so that no two pieces overlap.
      if (piece.Top < hidden.Top) next.push_back({piece.Left, piece.Top, piece.Right, hidden.Top});
      if (hidden.Bottom < piece.Bottom) next.push_back({piece.Left, hidden.Bottom, piece.Right, piece.Bottom});
      if (piece.Left < hidden.Left) next.push_back({piece.Left, hidden.Top, hidden.Left, hidden.Bottom});
      if (hidden.Right < piece.Right) next.push_back({hidden.Right, hidden.Top, piece.Right, hidden.Bottom});
    }
    if (next.size() > MostPieces) return false;
    std::swap(showing, next);
    if (showing.empty()) return true;
  }
  return false;
}

Bands SliceAxis(float start, float length, float spriteLength, float before, float after, float scale) {
  // Shrinks both borders alike when they do not fit. Borders of 20 and 20 on a length of 30 get a
  // scale of 0.75, so each takes 15 and the middle band has no width.
  if (before + after > 0) scale = std::min(scale, length / (before + after));
  return {{start, start + before * scale, start + length - after * scale, start + length},
          {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

}  // namespace

void DrawList::Extent::Include(float x, float y) {
  *this = {std::min(Left, x), std::min(Top, y), std::max(Right, x), std::max(Bottom, y)};
}

DrawList::Extent DrawList::Extent::Within(const Extent& other) const {
  return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
          std::min(Bottom, other.Bottom)};
}

void DrawList::Reset(Vec2 screenSize) {
  _screenSize = screenSize;
  Current = {.Clip = {0, 0, screenSize.x, screenSize.y}};
  _points.clear();
  _batchCount = 0;
  // A 0 stands both for the first batch and for a cell that nothing has touched yet. BatchFor
  // starts its search at 0 either way.
  _topBatch.assign(GridColumns * GridRows, 0);
  _shapes.clear();
  _opaqueShapes = 0;
}

void DrawList::Finish() {
  if (_opaqueShapes == 0) return;
  bool anyHidden = false;
  std::vector<Extent> covers;
  Extent around;  // All of them.
  // Going from the last shape to the first, the covers gathered so far are exactly opaque shapes
  // that were added later.
  for (auto shape = _shapes.rbegin(); shape != _shapes.rend(); ++shape) {
    // Comparing with the bounds of all covers first spares most of the costly work when a shape
    // sticks out of them.
    shape->Hidden = shape->Visible.Within(around) == shape->Visible && Covered(covers, shape->Visible);
    anyHidden |= shape->Hidden;
    // A hidden opaque shape need not become a cover, because what lies under it is already hidden
    // by the covers that hide it.
    if (!shape->Opaque || shape->Hidden) continue;
    covers.push_back(shape->Visible);
    around.Include(shape->Visible.Left, shape->Visible.Top);
    around.Include(shape->Visible.Right, shape->Visible.Bottom);
  }
  if (!anyHidden) return;

  // A batch's shapes lie one after another in its indices, in the order in which they were added.
  std::vector<uint32_t> kept(_batchCount, 0);
  for (const Shape& shape : _shapes) {
    std::vector<int>& indices = _batches[shape.Batch].Indices;
    uint32_t& end = kept[shape.Batch];
    if (shape.Hidden) continue;
    // Kept runs slide towards the front of their batch. The target never lies past the source, so
    // copying forwards does not overwrite indices still to be read.
    if (end != shape.Begin)
      std::copy(indices.begin() + shape.Begin, indices.begin() + shape.End, indices.begin() + end);
    end += shape.End - shape.Begin;
  }
  size_t count = 0;
  for (size_t index = 0; index < _batchCount; ++index) {
    _batches[index].Indices.resize(kept[index]);
    // Batches that still have indices move up in their old order, which is the drawing order.
    // Swapping leaves the emptied ones, with their index memory, behind the count for a later
    // frame.
    if (kept[index] > 0) std::swap(_batches[count++], _batches[index]);
  }
  _batchCount = count;
  // The runs no longer match the moved indices, so the records are dropped; calling this again
  // then does nothing.
  _shapes.clear();
  _opaqueShapes = 0;
}

// An intersection can only shrink the clip. To widen it again, restore a state saved earlier.
void DrawList::ClipTo(Rect area) { Current.Clip = Current.Clip.Intersection(Current.Transform.Bounds(area)); }

void DrawList::AddSprite(const Sprite& sprite, const Paint& paint) {
  AddRect(sprite.Page, sprite.Bounds(), sprite.Uv, paint, sprite.Opaque);
}

void DrawList::AddSprite(const Sprite& sprite, Rect area, const Paint& paint, float borderScale) {
  if (!sprite.IsSliced()) return AddRect(sprite.Page, area, sprite.Uv, paint, sprite.Opaque);

  // Each listed corner is the lower left of one quad in a lattice four points wide, so the point
  // above it is 4 further on. Corner 5 gives the triangles 5, 6, 10 and 5, 10, 9. Points 3 and 7
  // are left out because they end their rows.
  static constexpr auto NineQuads = [] {
    std::array<int, 9 * QuadIndices.size()> indices{};
    auto next = indices.begin();
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10})
      for (const int step : {0, 1, 5, 0, 5, 4}) *next++ = corner + step;
    return indices;
  }();
  const Bands across = SliceAxis(area.x, area.width, sprite.Size.x, sprite.Slice.Left, sprite.Slice.Right, borderScale);
  const Bands up = SliceAxis(area.y, area.height, sprite.Size.y, sprite.Slice.Bottom, sprite.Slice.Top, borderScale);
  std::array<Vertex, 16> lattice;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      lattice[row * 4 + column] = {{across.Area[column], up.Area[row]},
                                   sprite.UvAt({across.Source[column], up.Source[row]})};
  AddShape(sprite.Page, lattice, NineQuads, paint, sprite.Opaque);
}

void DrawList::AddRect(const Texture* texture, Rect area, Rect uv, const Paint& paint) {
  AddRect(texture, area, uv, paint, texture == nullptr);
}

void DrawList::AddRect(const Texture* texture, Rect area, Rect uv, const Paint& paint, bool opaque) {
  const float right = area.x + area.width, top = area.y + area.height;
  const float uvRight = uv.x + uv.width, uvBottom = uv.y + uv.height;
  // Positions run upwards but texture coordinates run downwards, so the lower corners take the
  // larger v.
  const std::array<Vertex, 4> corners{{{{area.x, area.y}, {uv.x, uvBottom}},
                                       {{right, area.y}, {uvRight, uvBottom}},
                                       {{right, top}, {uvRight, uv.y}},
                                       {{area.x, top}, {uv.x, uv.y}}}};
  AddShape(texture, corners, QuadIndices, paint, opaque);
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
  AddTriangles(texture, corners, QuadIndices, paint);
}

void DrawList::AddQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Paint& paint) {
  const auto lined = [&](int a, int b, float Vec2::* axis) {
    return corners[a].Position.*axis == corners[b].Position.*axis;
  };
  // The edges must alternate between the two directions, starting with either. A leaning quad does
  // not fill the rectangle around it, and would wrongly hide what shows at its corners.
  const bool upright =
      (lined(0, 1, &Vec2::x) && lined(1, 2, &Vec2::y) && lined(2, 3, &Vec2::x) && lined(3, 0, &Vec2::y)) ||
      (lined(0, 1, &Vec2::y) && lined(1, 2, &Vec2::x) && lined(2, 3, &Vec2::y) && lined(3, 0, &Vec2::x));
  AddShape(sprite.Page, corners, QuadIndices, paint, sprite.Opaque && upright);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Paint& paint) {
  AddShape(texture, vertices, indices, paint, false);
}

void DrawList::AddShape(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        const Paint& paint, bool opaque) {
  if (paint.Tint.a * Current.Tint.a <= 0) return;

  const int first = static_cast<int>(_points.size());
  Extent whole;
  for (const Vertex& vertex : vertices) {
    const Point& point = _points.emplace_back(Place(vertex, paint));
    whole.Include(point.X, point.Y);
  }
  const Extent screen{0, 0, _screenSize.x, _screenSize.y}, clip = ClipExtent().Within(screen);
  const Extent visible = whole.Within(clip);
  // Nothing shows, so the points just placed are taken back and no batch is touched.
  if (visible.IsEmpty()) return _points.resize(first);

  // The reference stays good to the end of this method because no further batch is added in it.
  Batch& batch = BatchFor(texture, paint, visible);
  const auto begin = static_cast<uint32_t>(batch.Indices.size());
  if (visible == whole.Within(screen)) {  // The driver does the screen's own edges.
    for (const int index : indices) batch.Indices.push_back(first + index);
  } else {
    // Here the clip cuts into the shape. The corners are passed on as copies, since AddClipped
    // adds to the points and may move them in memory.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      AddClipped(
          batch,
          {_points.at(first + indices[i]), _points.at(first + indices[i + 1]), _points.at(first + indices[i + 2])},
          clip);
  }

  const Affine& transform = Current.Transform;
  // True when the transform keeps the axes or swaps them, as a quarter turn does; mirrored ones
  // count too.
  const bool upright =
      (transform.xAxis.y == 0 && transform.yAxis.x == 0) || (transform.xAxis.x == 0 && transform.yAxis.y == 0);
  // Other blends let what lies below show through, and so does one vertex with an alpha under 255.
  opaque = opaque && upright && paint.Blend == BlendMode::Alpha &&
           std::all_of(_points.begin() + first, _points.begin() + first + std::ssize(vertices),
                       [](const Point& point) { return point.Tint.A == 255; });
  _opaqueShapes += opaque;
  _shapes.push_back({static_cast<uint32_t>(&batch - _batches.data()), begin,
                     static_cast<uint32_t>(batch.Indices.size()), visible, opaque});
}

Point DrawList::Place(const Vertex& vertex, const Paint& paint) const {
  const Vec2 position = Current.Transform.Apply(vertex.Position);
  const Color tint = vertex.Tint * paint.Tint * Current.Tint;
  // Colours are multiplied by alpha here. Red at half alpha becomes 128, 0, 0, 128; when additive
  // it becomes 128, 0, 0, 0, which covers nothing. The difference lives in the points, so both
  // kinds can share a batch.
  const float cover = paint.Blend == BlendMode::Additive ? 0 : tint.a;
  return {position.x,
          _screenSize.y - position.y,
          std::clamp(vertex.Uv.x, 0.f, 1.f),
          std::clamp(vertex.Uv.y, 0.f, 1.f),
          {ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a), ToByte(cover)}};
}

DrawList::Extent DrawList::ClipExtent() const {
  const Rect& clip = Current.Clip;
  // Flipping y swaps the edges: the top is measured from the clip's upper side, y plus height.
  return {clip.x, _screenSize.y - clip.y - clip.height, clip.x + clip.width, _screenSize.y - clip.y};
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Paint& paint, const Extent& extent) {
  const auto cell = [](float at, float length, int cells) {
    // An extent that ends exactly on the screen's far edge would get cell 64 of 64, so it is held
    // to the last one. Extents must not be negative; AddShape has already cut them to the screen.
    return std::min(static_cast<int>(at / length * cells), cells - 1);
  };
  const int left = cell(extent.Left, _screenSize.x, GridColumns),
            right = cell(extent.Right, _screenSize.x, GridColumns);
  const int top = cell(extent.Top, _screenSize.y, GridRows), bottom = cell(extent.Bottom, _screenSize.y, GridRows);
  int16_t* const grid = _topBatch.data();

  // The shape has to come after everything that it may overlap, so the search starts at the
  // highest batch in its cells. Any later batch keeps the order as well, and the first that fits
  // is taken.
  int16_t index = 0;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) index = std::max(index, grid[row * GridColumns + column]);

  const bool multiplies = paint.Blend == BlendMode::Multiply;
  const auto fits = [&](const Batch& batch) {
    return batch.Source == texture && batch.Shade == paint.Shade && batch.Multiplies == multiplies;
  };
  while (static_cast<size_t>(index) < _batchCount && !fits(_batches[index])) ++index;
  if (static_cast<size_t>(index) == _batchCount) {
    if (++_batchCount > _batches.size()) _batches.emplace_back();
    Batch& fresh = _batches[index];
    // The old index vector is moved through the assignment to reuse its memory, then emptied.
    fresh = {texture, paint.Shade, multiplies, std::move(fresh.Indices)};
    fresh.Indices.clear();
  }

  // The index is never lower than what these cells held, as the search began at their highest.
  for (int row = top; row <= bottom; ++row) std::fill_n(grid + row * GridColumns + left, right - left + 1, index);
  return _batches[index];
}

void DrawList::AddClipped(Batch& batch, std::array<Point, 3> triangle, const Extent& clip) {
  Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
  polygon.Cut(&Point::X, 1, clip.Left);
  polygon.Cut(&Point::X, -1, clip.Right);
  polygon.Cut(&Point::Y, 1, clip.Top);
  polygon.Cut(&Point::Y, -1, clip.Bottom);

  const int first = static_cast<int>(_points.size());
  _points.insert(_points.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
  // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three
  // corners add no triangle.
  for (int i = 2; i < polygon.Count; ++i) batch.Indices.insert(batch.Indices.end(), {first, first + i - 1, first + i});
}

}  // namespace bw
