#include "engine/ui/veil.h"

#include <utility>

#include "engine/render/draw_list.h"

namespace bw::ui {
namespace {

// Adds what is left of `piece` without `cut`: whole strips below and above it, and what remains to either side.
void AddRemainder(Rect piece, Rect cut, std::vector<Rect>& into) {
  cut = piece.Intersection(cut);
  if (cut.Empty()) return into.push_back(piece);

  const Vec2 min = piece.Min(), max = piece.Max();
  for (const Rect rest : {Rect::FromCorners(min, {max.x, cut.y}), Rect::FromCorners({min.x, cut.Max().y}, max),
                          Rect::FromCorners({min.x, cut.y}, {cut.x, cut.Max().y}),
                          Rect::FromCorners({cut.Max().x, cut.y}, {max.x, cut.Max().y})}) {
    if (!rest.Empty()) into.push_back(rest);
  }
}

}  // namespace

std::vector<Rect> AreaAround(Rect area, const std::vector<Rect>& openings) {
  std::vector pieces{area};
  for (const Rect opening : openings) {
    for (const Rect piece : std::exchange(pieces, {})) AddRemainder(piece, opening, pieces);
  }
  return pieces;
}

void Veil::Draw(DrawList& list) {
  if (Tint.a <= 0) return;
  // The openings are measured in the world.
  list.Current.Transform = list.Current.Transform * GetNode().WorldTransform().Inverse();
  DimAround(list, Openings());
}

void Veil::DimAround(DrawList& list, const std::vector<Rect>& openings) const {
  for (const Rect piece : AreaAround(GetRect().WorldBounds(), openings)) list.Fill(piece, GetPaint());
}

}  // namespace bw::ui
