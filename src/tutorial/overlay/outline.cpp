/*
 * Turns a rounded rectangle into a ring of corners and paints with one quad for each edge,
 * wrapping from the last corner to the first.
 */
#include "tutorial/overlay/outline.h"

#include "engine/render/draw_list.h"

namespace bw::Game {
namespace {

constexpr int SegmentsInArc = 10;

Vertex At(Vec2 position, Color color) { return {.Position = position, .Tint = color}; }

}  // namespace

Outline RoundedOutline(Vec2 halfSize, float radius) {
  // Held to the shorter half side: a half size of 50 by 20 with radius 30 gives 20, and arc
  // centres at x = ±30, y = 0.
  radius = std::max(std::min({radius, halfSize.x, halfSize.y}), 0.f);
  constexpr Vec2 Quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

  Outline outline;
  float arcStart = 90;
  for (const Vec2 quadrant : Quadrants) {
    const Vec2 centre = (halfSize - Vec2{radius, radius}) * quadrant;
    // Both ends count, so an arc has 11 corners and the ring 44, even at radius 0, where each 11
    // coincide.
    for (int i = 0; i <= SegmentsInArc; ++i) {
      outline.push_back(centre + Vec2::FromAngle(arcStart - 90 * static_cast<float>(i) / SegmentsInArc) * radius);
    }
    arcStart -= 90;
  }
  return outline;
}

void FillInside(DrawList& list, const Outline& outline, Color color) {
  // With the inner ring all at the origin, each quad narrows to a triangle.
  FillBand(list, outline, color, Outline(outline.size()), color);
}

void FillCorners(DrawList& list, const Outline& outline, Vec2 halfSize, Color color) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // Going clockwise, the edges that fall face right.
    const float side = to.y < from.y ? halfSize.x : -halfSize.x;
    // A level edge gives a quad without height.
    list.AddQuad(nullptr, {At(from, color), At(to, color), At({side, to.y}, color), At({side, from.y}, color)});
  }
}

void FillBand(DrawList& list, const Outline& outer, Color outerColor, const Outline& inner, Color innerColor) {
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    // Corners pair by index; at() throws if the inner ring has fewer.
    list.AddQuad(nullptr, {At(outer[i], outerColor), At(outer[next], outerColor), At(inner.at(next), innerColor),
                           At(inner.at(i), innerColor)});
  }
}

}  // namespace bw::Game
