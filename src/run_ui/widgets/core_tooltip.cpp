#include "run_ui/widgets/core_tooltip.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/text/markup.h"
#include "engine/ui/event_system.h"
#include "state/locale/localization.h"
#include "ui/kit/floating.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

constexpr Color DefaultColor = Color::Hex(0xdeb887);
// The widths that the card may take, widest first: the first is the card as a player knows it. A board's cells stand
// close, and beside many of them only a narrower card, its words on more lines, finds a place.
constexpr std::array<float, 5> Widths{600, 520, 440, 380, 320};
// As the tooltip draws its tail: over the outline by this much, clear of the round corners by this much, and this far
// from what it points at.
constexpr float TailOverlap = 10, TailClearance = 64, TailGap = theme::SmallGap;

// A side of the target that the card may stand on: the way from the target to the card, and the turn of the tail,
// which hangs downwards unturned.
struct Side {
  Vec2 Out;
  float TailTurn;
};
constexpr std::array<Side, 4> Sides{{{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, -90}, {{-1, 0}, 90}}};

bool Meets(Rect a, Rect b) { return !a.Intersection(b).Empty(); }

}  // namespace

void CoreTooltip::Show(Rect target, std::span<const Rect> keep, const std::string& title,
                       const std::string& description, const std::string& colorString) {
  _parts.title->SetText(Localize(title));
  _parts.description->SetText(Localize(description));
  for (ui::Image* image : _parts.bubble) image->Tint = ParseColor(colorString).value_or(DefaultColor);
  GetNode().SetActive(true);
  // The widest card that stands beside its target with its tail on it; where none has room, the card as it is known
  // goes where the tooltip would put it.
  auto& rect = GetNode().Get<ui::RectTransform>();
  const bool beside = std::ranges::any_of(Widths, [&](float width) {
    rect.SetLength(ui::Axis::X, width);
    return StandBeside(target, keep);
  });
  if (!beside) {
    rect.SetLength(ui::Axis::X, Widths.front());
    _parts.tail->SetLocalRotation(0);
    GetNode().Get<kit::TooltipView>().PointAt(target);
  }

  // Subscribing afresh keeps the touch that has brought the bubble up from also taking it away.
  _nextTouch.Dispose();
  if (auto* touches = ui::EventSystem::Current()) _nextTouch = touches->Pressed.Subscribe(*this, [this] { Hide(); });
}

// On each side in turn, above first, the card stands as near to the middle of the target as the screen and the cells
// let it, with its tail on the edge that faces the target and on the target wherever the edge reaches it.
bool CoreTooltip::StandBeside(Rect worldTarget, std::span<const Rect> keep) {
  ui::RectTransform::RebuildLayouts();
  Node& node = GetNode();
  const Node& parent = *node.Parent();
  const Affine toWorld = parent.WorldTransform(), toParent = toWorld.Inverse();
  const Rect target = toParent.Bounds(worldTarget);
  const Rect room = ui::Insets(theme::Margin).Inside(toParent.Bounds(Camera::Main()->VisibleWorld()));
  const auto& rect = node.Get<ui::RectTransform>();
  const Vec2 half = rect.Size() / 2, ownCenter = rect.Bounds().Center();
  const Vec2 tail = _parts.tail->Get<ui::RectTransform>().Size();
  // As far as the floating rule keeps it from what it must not hide.
  const float apart = theme::SmallGap / 2;
  std::vector<Rect> cells;
  for (const Rect& cell : keep) cells.push_back(toParent.Bounds(cell));

  for (const Side& side : Sides) {
    // Along the edge that faces the target, and away from it.
    const bool upright = side.Out.x == 0;
    const auto along = [&](Vec2 v) { return upright ? v.x : v.y; };
    const auto across = [&](Vec2 v) { return upright ? v.y : v.x; };
    const auto point = [&](float a, float c) { return upright ? Vec2{a, c} : Vec2{c, a}; };
    const float out = across(side.Out);
    const float away = across(target.Center()) + out * (across(target.Size()) / 2 + TailGap + tail.y + across(half));
    const float reach = std::max(0.f, along(half) - TailClearance);
    const float middle = along(target.Center()), spread = along(target.Size()) / 2 + reach;
    for (float by = 0; by <= spread; by += theme::SmallGap) {
      for (const float move : {by, -by}) {
        if (by == 0 && move < 0) continue;
        const Vec2 center = point(middle + move, away);
        const Rect body{center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
        if (body.x < room.x || body.y < room.y || body.Max().x > room.Max().x || body.Max().y > room.Max().y) continue;
        // The tail on the target's middle where it reaches it, else as near as it reaches.
        const float aim = std::clamp(middle, middle + move - reach, middle + move + reach);
        const Vec2 base = point(aim, away - out * (across(half) - TailOverlap));
        const Vec2 tip = point(aim, away - out * (across(half) + tail.y - TailOverlap));
        const Rect pointer = Rect::FromCorners(base, tip).Union(
            Rect::FromCorners(base - point(tail.x / 2, 0), base + point(tail.x / 2, 0)));
        const Rect area = body.Union(pointer);
        const Rect clear = ui::Insets(-apart).Inside(area);
        if (std::ranges::any_of(cells, [&](Rect cell) { return Meets(cell, clear); })) continue;
        node.SetLocalPosition(center - ownCenter);
        _parts.tail->SetLocalPosition(ownCenter + point(aim - (middle + move), -out * (across(half) - TailOverlap)));
        _parts.tail->SetLocalRotation(side.TailTurn);
        _parts.tail->SetLocalScale(1);
        SetActive(_parts.tail, true);
        if (kit::Float(node, {.Anywhere = false, .Area = toWorld.Bounds(area), .Target = worldTarget, .Keep = keep}))
          return true;
      }
    }
  }
  return false;
}

void CoreTooltip::Hide() {
  _nextTouch.Dispose();
  GetNode().SetActive(false);
}

CoreTooltip& BuildCoreTooltip(ui::Builder canvas) {
  auto bubble = kit::Tooltip(canvas, 600).Named("CellTooltip").Hidden();
  const std::vector<ui::Image*> images = bubble.GetNode().FindAllInChildren<ui::Image>();
  return bubble.Add<CoreTooltip>(CoreTooltip::Parts{
      .title = kit::Text(bubble, {}, theme::Heading.Colored(theme::Ink)).Named("Title"),
      .description = kit::Text(bubble, {}, theme::Body.Sized(38).Colored(theme::Ink)).Named("Description"),
      .bubble = images,
      .tail = *bubble.GetNode().Find("Tail"),
  });
}

}  // namespace bw::UI
