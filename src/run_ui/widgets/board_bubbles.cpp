#include "run_ui/widgets/board_bubbles.h"

#include <algorithm>
#include <array>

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

// A side of the target that the bubble may stand on: the way from the target to the bubble, and the turn of the tail,
// which hangs downwards unturned.
struct Side {
  Vec2 Out;
  float TailTurn;
};
constexpr std::array<Side, 4> Sides{{{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, -90}, {{-1, 0}, 90}}};

bool Meets(Rect a, Rect b) { return !a.Intersection(b).Empty(); }

bool Holds(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

}  // namespace

std::vector<Rect> WorldTouchAreas() {
  std::vector<Rect> areas;
  for (const Collider* collider : Stage::Root().FindAllInChildren<Collider>(Node::Search::ActiveOnly)) {
    if (collider->Enabled()) areas.push_back(collider->GetNode().WorldTransform().Bounds(collider->Area));
  }
  return areas;
}

bool StandBeside(Node& bubble, Rect worldTarget, std::span<const Rect> keep) {
  ui::RectTransform::RebuildLayouts();
  Node& tail = *bubble.Find("Tail");
  const Node& parent = *bubble.Parent();
  const Affine toWorld = parent.WorldTransform(), toParent = toWorld.Inverse();
  const Rect target = toParent.Bounds(worldTarget);
  const Rect room = ui::Insets(theme::Margin).Inside(toParent.Bounds(Camera::Main()->VisibleWorld()));
  const auto& rect = bubble.Get<ui::RectTransform>();
  const Vec2 half = rect.Size() / 2, ownCenter = rect.Bounds().Center();
  const Vec2 pointer = tail.Get<ui::RectTransform>().Size();
  std::vector<Rect> kept;
  for (const Rect& area : keep) kept.push_back(toParent.Bounds(area));

  for (const Side& side : Sides) {
    // Along the edge that faces the target, and away from the target.
    const bool upright = side.Out.x == 0;
    const auto along = [&](Vec2 v) { return upright ? v.x : v.y; };
    const auto across = [&](Vec2 v) { return upright ? v.y : v.x; };
    const auto point = [&](float a, float c) { return upright ? Vec2{a, c} : Vec2{c, a}; };
    const float out = across(side.Out);
    const float away = across(target.Center()) + out * (across(target.Size()) / 2 + TailGap + pointer.y + across(half));
    const float reach = std::max(0.f, along(half) - TailClearance);
    const float middle = along(target.Center()), spread = along(target.Size()) / 2 + reach;
    for (float by = 0; by <= spread; by += theme::SmallGap) {
      for (const float move : {by, -by}) {
        if (by == 0 && move < 0) continue;
        const Vec2 center = point(middle + move, away);
        const Rect body{center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
        if (!Holds(room, body)) continue;
        // The tail on the target's middle where it reaches it, else as near to it as it reaches.
        const float aim = std::clamp(middle, middle + move - reach, middle + move + reach);
        const Vec2 base = point(aim, away - out * (across(half) - TailOverlap));
        const Vec2 tip = point(aim, away - out * (across(half) + pointer.y - TailOverlap));
        const Rect drawn =
            body.Union(Rect::FromCorners(base, tip))
                .Union(Rect::FromCorners(base - point(pointer.x / 2, 0), base + point(pointer.x / 2, 0)));
        const Rect apart = ui::Insets(-ClearGap).Inside(drawn);
        if (std::ranges::any_of(kept, [&](Rect other) { return Meets(other, apart); })) continue;
        bubble.SetLocalPosition(center - ownCenter);
        tail.SetLocalPosition(ownCenter + point(aim - (middle + move), -out * (across(half) - TailOverlap)));
        tail.SetLocalRotation(side.TailTurn);
        tail.SetLocalScale(1);
        tail.SetActive(true);
        if (kit::Float(bubble, {.Anywhere = false, .Area = toWorld.Bounds(drawn), .Target = worldTarget, .Keep = keep}))
          return true;
      }
    }
  }
  tail.SetLocalRotation(0);
  return false;
}

}  // namespace bw::UI
