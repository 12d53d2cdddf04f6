/*
 * Builds the parts that show values: amounts, pills, bars, item tiles, badges, tags and tooltips.
 * The builders leave most labels empty and name them, so that a view can find and fill them. Sizes
 * of text, icons and borders are mostly derived from the size asked for, with lower limits where
 * text would become too small. The tooltip is the one part that places itself: it measures its
 * bubble, picks a starting place on the screen and leaves the rest to `FloatBeside`.
 */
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
// Indexed by the number of the `Game::Rarity`, so the order must match that enum. A value past the
// seventh makes `at` throw.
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

// The tail's sprite overlaps the bubble's outline, and stays clear of its round corners; out of the outline it needs
// this much room before its target.
constexpr float TailLength = 32, TailOverlap = 10, TailClearance = 64;

}  // namespace

Builder Amount(Builder parent, std::string_view icon, const ui::TextStyle& style) {
  const Builder row = parent.Row({.gap = style.Size / 5});
  // The icon stands taller than the text beside it: at a text size of 40 it is 58, with a gap of
  // 8.
  row.Image(icon).Named("Icon").Size(style.Size * 1.45f);
  row.Label("", style.Wrapped(false)).Named("Amount");
  return row;
}

Builder Pill(Builder parent, std::string_view icon, bool plus) {
  const Builder pill = parent.Box("Pill").Size(plus ? 290 : 250, 96);
  pill.Image("kit_pill").Named("Back").Fill({30, 10, plus ? 20.f : 0, 10});
  pill.Image(icon).Named("Icon").Size(96).Around(ui::Left, {48, 0});
  // The left inset of 98 clears the icon, which is 96 wide. The right one grows from 22 to 78 to
  // make room for the plus.
  pill.Label("", theme::Number.Sized(44)).Named("Amount").Fill({98, 16, plus ? 78.f : 22, 14});
  if (plus) Knob(pill, "icon_plus", Go).Named("Plus").Size(84).Around(ui::Right, {-38, -1});
  return pill;
}

Builder Bar(Builder parent, Color color, float height) {
  const Builder bar = parent.Box("Bar").Background("kit_bar_track").Height(height);
  // How much the track's picture is shrunk or enlarged to reach this height. Groove and borders
  // use the same factor, so the rounded ends keep their shape: a picture 60 high in a bar of 30
  // gives 0.5 and a groove inset of 3.
  const float scale = height / bar.Get<ui::Image>().Picture->Size.y;
  const Builder fill = bar.Box("Groove").Fill(6 * scale).Image("kit_bar_fill").Named("Fill").Fill().Tint(color);
  bar.Get<ui::Image>().BorderScale = fill.Get<ui::Image>().BorderScale = scale;
  // The text has a floor of 34, which a low bar cannot hold: at a height of 40 the rule alone
  // would give about 27. The negative inset lets the label reach 8 beyond the bar above and below.
  bar.Label("", theme::SmallNumber.Sized(std::max(34.f, height * 0.68f))).Named("Value").Fill({height / 2, -8});
  bar.Add<ui::Slider>(fill.GetRect());
  return bar;
}

void TileView::SetRarity(Game::Rarity rarity) { Frame->SetSprite(LookOf(rarity).Frame); }

Builder Tile(Builder parent, Game::Rarity rarity, std::string_view icon, float size) {
  const Builder tile = parent.Image(LookOf(rarity).Frame).Named("Tile").Size(size);
  // A tile of 200 gets text of 52; one of 100 would get 26 and is held at 36.
  const ui::TextStyle style = theme::Number.Sized(std::max(36.f, size * 0.26f));
  auto& view = tile.Add<TileView>();
  view.Frame = tile;
  view.Icon = tile.Image(icon).Named("Icon").Span({0.15f, 0.17f}, {0.85f, 0.87f});
  view.Amount = tile.Label("", style.Aligned(ui::Right)).Named("Amount").Span({0.08f, 0.07f}, {0.9f, 0.35f});
  view.Corner = tile.Label("", style.Aligned(ui::Left).Sized(std::max(32.f, size * 0.2f)))
                    .Named("Corner")
                    .Span({0.1f, 0.7f}, {0.9f, 0.94f});
  // The negative inset makes the frame stand out 12 around the tile.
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
  // The bounds are read on the next line, so a target that was only just filled or moved must be
  // laid out first.
  ui::RectTransform::RebuildLayouts();
  PointAt(target.WorldBounds(), keep);
}

void TooltipView::PointAt(Rect worldArea, std::span<const Rect> keep) { PointAt(worldArea, BesideRule{.Keep = keep}); }

// It floats beside its target, where `FloatBeside` puts it and its tail.
Beside TooltipView::PointAt(Rect worldArea, BesideRule rule) {
  // The tail is off while the bubble is measured; where it goes is settled at the end.
  SetActive(_tail, false);
  // The size read below depends on the text, which may have been set a moment ago.
  ui::RectTransform::RebuildLayouts();
  Node& node = GetNode();
  const Node& parent = *node.Parent();
  // The sums are done in the parent's space, because that is where the local position set below
  // applies.
  const Affine toParent = parent.WorldTransform().Inverse();
  const Rect target = toParent.Bounds(worldArea);
  const Vec2 half = GetRect().Size() / 2;
  // The bubble's middle as seen from its node's origin. Taking it off the wanted place centres the
  // bubble there, wherever its pivot is.
  const Vec2 ownCenter = GetRect().Bounds().Center();
  // It starts above its target, on the screen, whence it goes where it hides least when it finds no room beside it.
  const Rect room = ui::Insets(theme::Margin).Inside(toParent.Bounds(Camera::Main()->VisibleWorld()));
  const Vec2 above{target.Center().x, target.Max().y + TailLength + theme::SmallGap + half.y};
  // The inner `max` keeps the upper limit from falling below the lower one, which `std::clamp`
  // does not allow. In a room from 0 to 1000, a bubble 1200 wide has limits of 600 and 400; both
  // become 600, and it lines up with the left edge. Too tall a bubble lines up with the bottom in
  // the same way.
  const Vec2 start{std::clamp(above.x, room.x + half.x, std::max(room.x + half.x, room.Max().x - half.x)),
                   std::clamp(above.y, room.y + half.y, std::max(room.y + half.y, room.Max().y - half.y))};
  node.SetLocalPosition(start - ownCenter);
  const Rect bubble{start.x - half.x, start.y - half.y, 2 * half.x, 2 * half.y};
  // Pointer and area are overwritten whatever the caller put in the rule; its other settings, such
  // as `Keep`, pass through.
  rule.Points = Pointer{_tail.Get(), TailLength, TailOverlap, TailClearance};
  // Turned back into world space, to match `worldArea`.
  rule.Area = parent.WorldTransform().Bounds(bubble);
  return FloatBeside(node, worldArea, rule);
}

Builder Tooltip(Builder parent, float width, ui::StackOptions column) {
  const Builder bubble = parent.Column(column);
  bubble.Named("Tooltip").Background("kit_tooltip").Width(width).Around(ui::Center).Blocking();
  const Builder tail = bubble.Image("kit_tooltip_tail").Named("Tail").Around(ui::Bottom, {0, TailOverlap});
  // With its pivot at the top, the tail hangs from a point 10 inside the bubble's lower edge and
  // so covers the outline there.
  bubble.Add<TooltipView>(tail.Pivot(ui::Top).GetNode());
  return bubble;
}

}  // namespace bw::kit
