/*
 * A sprite is drawn whole, clipped to a straight part, cut to a sector or coloured by a gradient.
 * Draw chooses the route: shading comes first and leaves the fill settings unused, then a partial
 * fill, then the plain sprite. Sectors and outward gradients are triangle fans laid out in a unit
 * square, which VertexAt maps to the rectangle and the texture.
 */
#include "engine/ui/image.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"

namespace bw::ui {
namespace {

constexpr Vec2 Middle{0.5f, 0.5f};

// Where a ray from the middle of the unit square meets its edge.
Vec2 EdgePoint(float degrees) {
  // Dividing by the larger component brings it to exactly 0.5. At 0 degrees the result is (1,
  // 0.5), at 45 degrees the corner (1, 1).
  const Vec2 direction = Vec2::FromAngle(degrees);
  return Middle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

Vertex VertexAt(Vec2 fraction, const Sprite& sprite, Rect area, Color tint = White) {
  return {area.Min() + area.Size() * fraction, sprite.UvAt(sprite.IsSliced() ? Middle : fraction), tint};
}

// The first vertex is the hub.
void AddFan(DrawList& list, const Sprite& sprite, const std::vector<Vertex>& vertices, const Paint& paint) {
  std::vector<int> indices;
  // Five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4). The fan does not close itself, so a
  // full circle must repeat its first edge point.
  for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
  list.AddTriangles(sprite.Page, vertices, indices, paint);
}

}  // namespace

void Image::SetSprite(std::string_view name, std::string_view group) {
  Picture = name.empty() ? nullptr : GetSprite(name, group);
}

void Image::SetNativeSize() {
  if (Picture) GetRect().SetSize(Picture->Size);
}

void Image::Draw(DrawList& list) {
  const Sprite* sprite = OverridePicture ? OverridePicture : Picture;
  if (!sprite || Tint.a <= 0 || GetRect().Bounds().Empty()) return;
  const Rect area = AreaFor(*sprite);
  if (list.Current.Transform.Bounds(area).Intersection(list.Current.Clip).Empty()) return;

  if (Shading) return DrawGradient(list, *sprite, area);
  if (Fill != FillMethod::None && FillAmount < 1) {
    if (FillAmount <= 0) return;
    if (Fill == FillMethod::Radial) return DrawSector(list, *sprite, area);
    list.ClipTo(FilledPart(area));
  }
  list.AddSprite(*sprite, area, GetPaint(), BorderScale);
}

Rect Image::AreaFor(const Sprite& sprite) const {
  const Rect bounds = GetRect().Bounds();
  if (!PreserveAspect || sprite.IsSliced()) return bounds;
  // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 is scaled by 2 and covers
  // 100 by 100.
  const Vec2 half = sprite.Size * (std::min(bounds.width / sprite.Size.x, bounds.height / sprite.Size.y) / 2);
  return Rect::FromCorners(bounds.Center() - half, bounds.Center() + half);
}

Rect Image::FilledPart(Rect area) const {
  // The empty share is cut from the side opposite the start. A quarter from the left of a width of
  // 200 leaves out the right 150.
  const Vec2 empty = area.Size() * (1 - FillAmount);
  return Insets(Fill == FillMethod::FromRight ? empty.x : 0, Fill == FillMethod::FromBottom ? empty.y : 0,
                Fill == FillMethod::FromLeft ? empty.x : 0, Fill == FillMethod::FromTop ? empty.y : 0)
      .Inside(area);
}

void Image::DrawSector(DrawList& list, const Sprite& sprite, Rect area) const {
  const float sweep = 360 * FillAmount;
  // The fan is built anticlockwise in either case; a clockwise fill starts at its far end.
  const float first = FillClockwise ? FillStartAngle - sweep : FillStartAngle;
  std::vector<Vertex> fan{VertexAt(Middle, sprite, area), VertexAt(EdgePoint(first), sprite, area)};
  // Each corner of the square within the sweep needs its own vertex, or the fan would cut it off.
  // A clockwise quarter from 90 degrees runs from 0 to 90 and adds the corner at 45.
  for (float corner = std::ceil((first - 45) / 90) * 90 + 45; corner < first + sweep; corner += 90) {
    fan.push_back(VertexAt(EdgePoint(corner), sprite, area));
  }
  fan.push_back(VertexAt(EdgePoint(first + sweep), sprite, area));
  AddFan(list, sprite, fan, GetPaint());
}

void Image::DrawGradient(DrawList& list, const Sprite& sprite, Rect area) const {
  const auto colored = [&](Vec2 fraction, float blend) {
    return VertexAt(fraction, sprite, area, Lerp(Shading->From, Shading->To, blend));
  };
  if (Shading->Runs == Gradient::Downwards) {
    const auto corner = [&](Vec2 at) { return colored(at, 1 - at.y); };
    return list.AddQuad(sprite, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, GetPaint());
  }
  constexpr int Spokes = 48;
  std::vector<Vertex> fan{colored(Middle, 0)};
  // The last spoke repeats the first to close the fan. Every sixth is a multiple of 45 degrees, so
  // the corners are met exactly and reach the full blend of 1.
  for (int spoke = 0; spoke <= Spokes; ++spoke) {
    const Vec2 edge = EdgePoint(360.f * static_cast<float>(spoke) / Spokes);
    fan.push_back(colored(edge, Distance(edge, Middle) / Middle.Length()));
  }
  AddFan(list, sprite, fan, GetPaint());
}

}  // namespace bw::ui
