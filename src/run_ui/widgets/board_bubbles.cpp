#include "run_ui/widgets/board_bubbles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/stage.h"
#include "engine/ui/rect_transform.h"
#include "ui/kit/floating.h"
#include "ui/kit/theme.h"

namespace bw::UI {
namespace {

// As the tooltip draws its tail: over the outline by this much, clear of the round corners by this much, and this far
// from what it points at.
constexpr float TailOverlap = 10, TailClearance = 64, TailGap = theme::SmallGap;
// As far as the floating rule keeps a thing from what it must not hide.
constexpr float ClearGap = theme::SmallGap / 2;
// Near what it speaks of is within this share of the screen's height of its middle, a little inside the tenth at which
// it would stand away from it.
constexpr float NearShare = 0.09f;

// A side of the target that the bubble may stand on: the way from the target to the bubble, and the turn of the tail,
// which hangs downwards unturned.
struct Side {
  Vec2 Out;
  float TailTurn;
};
constexpr std::array<Side, 4> Sides{{{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, -90}, {{-1, 0}, 90}}};

bool Meets(Rect a, Rect b) { return !a.Intersection(b).Empty(); }

bool Holds(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

// The area that two corners span, whichever way they lie.
Rect Between(Vec2 a, Vec2 b) {
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// How far a point lies outside an area.
float Apart(Rect area, Vec2 point) {
  const float x = std::max({0.f, area.x - point.x, point.x - area.Max().x});
  const float y = std::max({0.f, area.y - point.y, point.y - area.Max().y});
  return std::hypot(x, y);
}

}  // namespace

std::vector<Rect> WorldTouchAreas() {
  std::vector<Rect> areas;
  for (const Collider* collider : Stage::Root().FindAllInChildren<Collider>(Node::Search::ActiveOnly)) {
    if (collider->Enabled()) areas.push_back(collider->GetNode().WorldTransform().Bounds(collider->Area));
  }
  return areas;
}

bool StandBeside(Node& bubble, Rect worldTarget, std::span<const Rect> keep, Reach reach, std::optional<Vec2> middle) {
  ui::RectTransform::RebuildLayouts();
  Node& tail = *bubble.Find("Tail");
  const Node& parent = *bubble.Parent();
  const Affine toWorld = parent.WorldTransform(), toParent = toWorld.Inverse();
  const Rect target = toParent.Bounds(worldTarget);
  const Vec2 heart = middle ? toParent.Apply(*middle) : target.Center();
  const Rect visible = toParent.Bounds(Camera::Main()->VisibleWorld());
  const Rect room = ui::Insets(theme::Margin).Inside(visible);
  // What stands further than this from the middle of what it speaks of no longer reads as speaking of it.
  const float near = visible.height * NearShare;
  const auto& rect = bubble.Get<ui::RectTransform>();
  const Vec2 half = rect.Size() / 2, ownCenter = rect.Bounds().Center();
  const Vec2 pointer = tail.Get<ui::RectTransform>().Size();
  // All that it must not meet, as far as the screen's list and `keep` tell it; `Float` has the last word.
  std::vector<Rect> kept{target};
  for (const Rect& area : keep) kept.push_back(toParent.Bounds(area));
  std::vector<kit::Shown> shown = kit::ShownOnScreen(std::array<const Node*, 1>{&bubble}, &bubble);
  for (kit::Shown& thing : shown) thing.Area = toParent.Bounds(thing.Area);
  const auto isClear = [&](Rect drawn) {
    const Rect apart = ui::Insets(-ClearGap).Inside(drawn);
    return std::ranges::none_of(kept, [&](Rect other) { return Meets(other, apart); }) &&
           std::ranges::none_of(shown, [&](const kit::Shown& thing) {
             return Meets(thing.Area, apart) &&
                    (thing.OfControl || thing.Kind != kit::Shown::Frame || !Holds(thing.Area, apart));
           });
  };

  struct Place {
    const Side* On;
    Vec2 Center;
    float Aim, Away;
  };
  std::vector<Place> places;
  for (const Side& side : Sides) {
    // Along the edge that faces the target, and away from the target.
    const bool upright = side.Out.x == 0;
    const auto along = [&](Vec2 v) { return upright ? v.x : v.y; };
    const auto across = [&](Vec2 v) { return upright ? v.y : v.x; };
    const auto point = [&](float a, float c) { return upright ? Vec2{a, c} : Vec2{c, a}; };
    const float out = across(side.Out);
    const float nearest =
        across(target.Center()) + out * (across(target.Size()) / 2 + TailGap + pointer.y + across(half));
    const float tailReach = std::max(0.f, along(half) - TailClearance);
    const float middle = along(target.Center()), beside = along(target.Size()) / 2 + tailReach;
    const float farthest = reach == Reach::Near ? near : 0;
    for (float off = 0; off <= farthest; off += theme::SmallGap) {
      const float from = reach == Reach::Beside ? 0 : reach == Reach::Along ? beside + theme::SmallGap : 0;
      const float to = reach == Reach::Beside ? beside : beside + near;
      for (float by = from; by <= to; by += theme::SmallGap) {
        for (const float move : {by, -by}) {
          if (by == 0 && move < 0) continue;
          // The tail on the target's middle where it reaches it, else as near to it as it reaches.
          const float aim = std::clamp(middle, middle + move - tailReach, middle + move + tailReach);
          places.push_back({&side, point(middle + move, nearest + out * off), aim, off});
        }
      }
    }
  }
  const auto drawnAt = [&](const Place& place) {
    const bool upright = place.On->Out.x == 0;
    const auto across = [&](Vec2 v) { return upright ? v.y : v.x; };
    const auto point = [&](float a, float c) { return upright ? Vec2{a, c} : Vec2{c, a}; };
    const float out = across(place.On->Out), edge = across(place.Center) - out * (across(half) - TailOverlap);
    const Vec2 base = point(place.Aim, edge), tip = point(place.Aim, edge - out * pointer.y);
    const Rect body{place.Center.x - half.x, place.Center.y - half.y, 2 * half.x, 2 * half.y};
    const Vec2 side = point(pointer.x / 2, 0);
    return std::pair(body, body.Union(Between(base - side, tip + side)));
  };
  // Nearest to the target first, where it may stand off from it.
  if (reach != Reach::Beside)
    std::ranges::stable_sort(places, {}, [&](const Place& place) { return Apart(drawnAt(place).second, heart); });

  for (const Place& place : places) {
    const auto [body, drawn] = drawnAt(place);
    if (!Holds(room, body) || Apart(drawn, heart) > near || !isClear(drawn)) continue;
    const bool upright = place.On->Out.x == 0;
    const auto along = [&](Vec2 v) { return upright ? v.x : v.y; };
    const auto across = [&](Vec2 v) { return upright ? v.y : v.x; };
    const auto point = [&](float a, float c) { return upright ? Vec2{a, c} : Vec2{c, a}; };
    bubble.SetLocalPosition(place.Center - ownCenter);
    tail.SetLocalPosition(
        ownCenter + point(place.Aim - along(place.Center), -across(place.On->Out) * (across(half) - TailOverlap)));
    tail.SetLocalRotation(place.On->TailTurn);
    tail.SetLocalScale(1);
    tail.SetActive(true);
    if (kit::Float(bubble, {.Anywhere = false, .Area = toWorld.Bounds(drawn), .Target = worldTarget, .Keep = keep}))
      return true;
  }
  tail.SetLocalRotation(0);
  return false;
}

}  // namespace bw::UI
