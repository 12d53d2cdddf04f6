// Widgets that show something: amounts, progress, items, notices and tooltips.
#pragma once

#include <span>

#include "ui/kit/floating.h"
#include "ui/kit/text.h"

namespace bw::Game {
enum class Rarity;
}

namespace bw::kit {

// An "Icon" and an "Amount" label side by side.
Builder Amount(Builder parent, std::string_view icon, const ui::TextStyle& style = theme::Number);
// A currency in the top bar: an "Icon" on a dark pill with an "Amount" and, if asked for, a "Plus" button.
Builder Pill(Builder parent, std::string_view icon, bool plus = false);

// Converts to a `ui::Slider`. It has a "Fill" image and an empty "Value" label, and takes the width of its column.
Builder Bar(Builder parent, Color color = theme::Lime, float height = 56);

// An item or a reward in the frame of its rarity.
class TileView final : public Component {
 public:
  // `Rarity::None` is an empty slot.
  void SetRarity(Game::Rarity rarity);
  void SetSelected(bool selected) { SetActive(Selection, selected); }

  Ref<ui::Image> Frame, Icon;
  // At the lower right and the upper left; both begin empty.
  Ref<ui::Label> Amount, Corner;
  Ref<Node> Selection;
};
// Converts to a `TileView`. `Pressable` makes a button of it.
Builder Tile(Builder parent, Game::Rarity rarity, std::string_view icon = {}, float size = 180);
// For text and light that go with a rarity.
Color ColorOf(Game::Rarity rarity);

// A red dot on the parent's upper right corner, with a "Count" label that shows "!".
inline constexpr float BadgeSize = 56, BadgeInset = 12;
Builder Badge(Builder parent);
// A small coloured "Label", such as NEW or -50%.
Builder Tag(Builder parent, const Words& words, Color color = theme::Red);

// A speech bubble that points at something.
class TooltipView final : public ui::WithRect<> {
 public:
  explicit TooltipView(Node& tail) : _tail(tail) {}

  // Goes above the target, or below it, or to either side of it, with its tail pointing at it, and stays on the screen;
  // it hides neither the target nor what `keep` holds, in the world. Where no side has room it stands where it hides
  // least, its tail towards the target wherever it stands beside it. Fill it first.
  void PointAt(const ui::RectTransform& target, std::span<const Rect> keep = {});
  void PointAt(Rect worldArea, std::span<const Rect> keep = {});
  // The same, by `rule`, whose pointer is the tail.
  Beside PointAt(Rect worldArea, BesideRule rule);

 private:
  Ref<Node> _tail;
};
// A column; converts to a `TooltipView`.
Builder Tooltip(Builder parent, float width = 640,
                ui::StackOptions column = {.gap = theme::SmallGap, .padding = {36, 28, 36, 36}});

}  // namespace bw::kit
