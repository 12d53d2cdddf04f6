#include "run/board/stand_off.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace bw::Game {
namespace {

// How far clear of `other` the walker stands at `from + along * t`, beside it on one side: a + b·t.
struct Clearance {
  float a, b;
};

std::array<Clearance, 4> ClearancesAlong(Vec2 from, Vec2 along, Rect other, Rect walker, float gap) {
  return {{
      {other.x - gap - walker.Max().x - from.x, -along.x},  // to its left
      {from.x + walker.x - gap - other.Max().x, along.x},   // to its right
      {other.y - gap - walker.Max().y - from.y, -along.y},  // below it
      {from.y + walker.y - gap - other.Max().y, along.y},   // above it
  }};
}

// The smallest share of the segment at which the walker stands clear, if any.
std::optional<float> FirstClearShare(Vec2 from, Vec2 to, Rect other, Rect walker, float gap) {
  std::optional<float> first;
  for (const auto [a, b] : ClearancesAlong(from, to - from, other, walker, gap)) {
    std::optional<float> share;
    if (a >= 0)
      share = 0;
    else if (b > 0 && -a <= b)
      share = -a / b;
    if (share && (!first || *share < *first)) first = share;
  }
  return first;
}

}  // namespace

StandOff StandOffPoint(std::span<const Vec2> pathBack, Rect other, Rect walker, float gap) {
  if (pathBack.empty()) throw std::invalid_argument("A stand-off needs a path");
  for (size_t end = 1; end < pathBack.size(); ++end) {
    const Vec2 from = pathBack[end - 1], to = pathBack[end];
    const auto share = FirstClearShare(from, to, other, walker, gap);
    if (share) return {Lerp(from, to, *share), *share > 0 ? end : end - 1};
  }
  return {pathBack.back(), pathBack.size() - 1};
}

}  // namespace bw::Game
