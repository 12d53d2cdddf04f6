#include "ui/kit/displays.h"

#include "economy/rewards/reward_enums.h"
#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "ui/kit/buttons.h"
#include "ui/kit/floating.h"

namespace bw::kit {
namespace {

struct RarityLook {
  std::string_view Frame;
  Color Tint;
};
constexpr std::array<RarityLook, 7> RarityLooks{{
    {"kit_tile_empty", theme::Parchment},
    {"kit_tile_common", Color::Hex(0xc9d1d4)},
    {"kit_tile_uncommon", theme::Lime},
    {"kit_tile_rare", theme::Sky},
    {"kit_tile_epic", theme::Violet},
    {"kit_tile_legend", theme::Gold},
    {"kit_tile_myth", theme::Coral},
}};

const RarityLook& LookOf(Game::Rarity rarity) { return RarityLooks.at(static_cast<size_t>(rarity)); }

// The tail's sprite overlaps the bubble's outline, and stays clear of its round corners.
constexpr float TailLength = 32, TailOverlap = 10, TailClearance = 64;
// The tail points at its target from a little way off, so that the bubble hides none of it.
constexpr float TailGap = theme::SmallGap;

}  // namespace

Builder Amount(Builder parent, std::string_view icon, const ui::TextStyle& style) {
  const Builder row = parent.Row({.gap = style.Size / 5});
  row.Image(icon).Named("Icon").Size(style.Size * 1.45f);
  row.Label("", style.Wrapped(false)).Named("Amount");
  return row;
}

Builder Pill(Builder parent, std::string_view icon, bool plus) {
  const Builder pill = parent.Box("Pill").Size(plus ? 290 : 250, 96);
  pill.Image("kit_pill").Named("Back").Fill({30, 10, plus ? 20.f : 0, 10});
  pill.Image(icon).Named("Icon").Size(96).Around(ui::Left, {48, 0});
  pill.Label("", theme::Number.Sized(44)).Named("Amount").Fill({98, 16, plus ? 78.f : 22, 14});
  if (plus) Knob(pill, "icon_plus", Go).Named("Plus").Size(84).Around(ui::Right, {-38, -1});
  return pill;
}

Builder Bar(Builder parent, Color color, float height) {
  const Builder bar = parent.Box("Bar").Background("kit_bar_track").Height(height);
  const float scale = height / bar.Get<ui::Image>().Picture->Size.y;
  const Builder fill = bar.Box("Groove").Fill(6 * scale).Image("kit_bar_fill").Named("Fill").Fill().Tint(color);
  bar.Get<ui::Image>().BorderScale = fill.Get<ui::Image>().BorderScale = scale;
  bar.Label("", theme::SmallNumber.Sized(std::max(34.f, height * 0.68f))).Named("Value").Fill({height / 2, -8});
  bar.Add<ui::Slider>(fill.GetRect());
  return bar;
}

void TileView::SetRarity(Game::Rarity rarity) { Frame->SetSprite(LookOf(rarity).Frame); }

Builder Tile(Builder parent, Game::Rarity rarity, std::string_view icon, float size) {
  const Builder tile = parent.Image(LookOf(rarity).Frame).Named("Tile").Size(size);
  const ui::TextStyle style = theme::Number.Sized(std::max(36.f, size * 0.26f));
  auto& view = tile.Add<TileView>();
  view.Frame = tile;
  view.Icon = tile.Image(icon).Named("Icon").Span({0.15f, 0.17f}, {0.85f, 0.87f});
  view.Amount = tile.Label("", style.Aligned(ui::Right)).Named("Amount").Span({0.08f, 0.07f}, {0.9f, 0.35f});
  view.Corner = tile.Label("", style.Aligned(ui::Left).Sized(std::max(32.f, size * 0.2f)))
                    .Named("Corner")
                    .Span({0.1f, 0.7f}, {0.9f, 0.94f});
  view.Selection = tile.Image("kit_tile_selected").Named("Selection").Fill(-12).Hidden();
  return tile;
}

Color ColorOf(Game::Rarity rarity) { return LookOf(rarity).Tint; }

Builder Badge(Builder parent) {
  const Builder badge =
      parent.Image("kit_badge").Named("Badge").Size(BadgeSize).Around(ui::TopRight, {-BadgeInset, -BadgeInset});
  badge.Label("!", theme::SmallNumber).Named("Count").Fill({8, 4, 8, 6});
  return badge;
}

Builder Tag(Builder parent, const Words& words, Color color) {
  const Builder tag = parent.Row({.padding = {20, 0, 20, 6}}).Named("Tag").Background("kit_tag", color);
  Text(tag.FitWidth().Height(60), words, theme::SmallNumber);
  return tag;
}

void TooltipView::PointAt(const ui::RectTransform& target, std::span<const Rect> keep) {
  ui::RectTransform::RebuildLayouts();
  PointAt(target.WorldBounds(), keep);
}

// Above the target, or below it where there is no room above, and along it as far as the tail still reaches it; the
// first of those places that hides nothing. Where none does, it floats to the nearest place that hides nothing, on the
// side it would take.
void TooltipView::PointAt(Rect worldArea, std::span<const Rect> keep) {
  ui::RectTransform::RebuildLayouts();
  Node& node = GetNode();
  const Node& parent = *node.Parent();
  const Affine toParent = parent.WorldTransform().Inverse();
  const Rect target = toParent.Bounds(worldArea);
  const Rect room = ui::Insets(theme::Margin).Inside(toParent.Bounds(Camera::Main()->VisibleWorld()));
  const Vec2 half = GetRect().Size() / 2;
  const Vec2 ownCenter = GetRect().Bounds().Center();
  const float reach = std::max(0.f, half.x - TailClearance);

  // Where the bubble stands on one side of the target, as near to it as the screen lets it.
  const auto besideOn = [&](float side) {
    // A target beyond an edge of the screen still gets its bubble on the screen, as near to it as there is room.
    const float height = target.Center().y + side * (target.height / 2 + TailLength + TailGap + half.y);
    return Vec2{std::max(room.x + half.x, std::min(target.Center().x, room.Max().x - half.x)),
                std::max(room.y + half.y, std::min(height, room.Max().y - half.y))};
  };
  // The bubble and its tail there, in the world; and the moves along the target that keep the tail on it.
  const auto standOn = [&](float side) {
    const Vec2 center = besideOn(side);
    node.SetLocalPosition(center - ownCenter);
    const Rect bubble{center.x - half.x, center.y - half.y - (side > 0 ? TailLength : 0), 2 * half.x,
                      2 * half.y + TailLength};
    std::vector<Vec2> along{{0, 0}};
    for (float by = theme::SmallGap; by <= 2 * reach; by += theme::SmallGap) {
      for (const float move : {-by, by}) {
        const float x = center.x + move;
        if (x - half.x >= room.x && x + half.x <= room.Max().x && std::abs(target.Center().x - x) <= reach)
          along.push_back(parent.ToWorld({move, 0}) - parent.ToWorld({0, 0}));
      }
    }
    return std::pair(parent.WorldTransform().Bounds(bubble), along);
  };
  const float side = target.Max().y + TailLength + TailGap + 2 * half.y <= room.Max().y ? 1 : -1;
  bool placed = false;
  for (const float tried : {side, -side}) {
    const auto [area, along] = standOn(tried);
    if ((placed = Float(node, {.Rather = along, .Anywhere = false, .Area = area, .Target = worldArea, .Keep = keep})))
      break;
  }
  // Away from its target it shows no tail, and needs no room for one.
  if (!placed) {
    const auto along = standOn(side).second;
    const Vec2 center = node.LocalPosition() + ownCenter;
    const Rect bubble{center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
    Float(node, {.Rather = along, .Area = parent.WorldTransform().Bounds(bubble), .Target = worldArea, .Keep = keep});
  }

  // The tail shows where the bubble stands beside its target, and points at it.
  const Vec2 center = node.LocalPosition() + ownCenter;
  const float offset = target.Center().x - center.x;
  const auto isBeside = [&](float shownSide) {
    const Vec2 beside = besideOn(shownSide);
    return std::abs(center.y - beside.y) <= 1 && (std::abs(center.x - beside.x) <= 1 || std::abs(offset) <= reach + 1);
  };
  const float shownSide = isBeside(1) ? 1 : -1;
  SetActive(_tail, isBeside(shownSide));
  _tail->SetLocalPosition(ownCenter + Vec2{std::clamp(offset, -reach, reach), -shownSide * (half.y - TailOverlap)});
  _tail->SetLocalScale({1, shownSide});
}

Builder Tooltip(Builder parent, float width, ui::StackOptions column) {
  const Builder bubble = parent.Column(column);
  bubble.Named("Tooltip").Background("kit_tooltip").Width(width).Around(ui::Center).Blocking();
  const Builder tail = bubble.Image("kit_tooltip_tail").Named("Tail").Around(ui::Bottom, {0, TailOverlap});
  bubble.Add<TooltipView>(tail.Pivot(ui::Top).GetNode());
  return bubble;
}

}  // namespace bw::kit
