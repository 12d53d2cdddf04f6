/*
 * Builds the standard holders of the interface as chains of `Builder` calls, each adding nodes
 * under a given parent and handing back the one to fill or adjust further. `Dialog` and `Page` are
 * put together from the smaller pieces here: a cover behind, then a column, then a ribbon. Tree
 * order decides what lies over what, so covers are added before the content they stand behind.
 */
#include "ui/kit/frames.h"

#include "ui/kit/buttons.h"
#include "ui/views/base_ui_controller.h"
#include "ui/views/base_window_view.h"
#include "ui/widgets/spinner.h"

namespace bw::kit {
namespace {

// Indexed by the value of `RibbonColor`, so the order here must follow that enum; a value past the
// end makes `at` throw.
constexpr std::array<std::string_view, 5> RibbonSprites{"kit_ribbon", "kit_ribbon_teal", "kit_ribbon_gold",
                                                        "kit_ribbon_purple", "kit_ribbon_grey"};
constexpr std::array<std::string_view, 6> SurfaceSprites{"kit_card",  "kit_card_gold", "kit_card_dark",
                                                         "kit_plate", "kit_inset",     "kit_inset_dark"};

// How far a cover reaches beyond its parent: past any notch, and while the view is scaled down.
constexpr float Overscan = 320;
constexpr float FrameInset = 76;
constexpr float SecondsPerRayTurn = 24;

// Once the template stands, moves its node over the siblings that were added after it.
class OnTop final : public Component {
  void OnCreate() override { GetNode().SetAsLastSibling(); }
};

// Padding runs left, top, right, bottom. All but the two insets get 10 more at the bottom: a plate
// has `LargeGap` on three sides and `LargeGap` + 10 below.
ui::StackOptions PanelLayout(Surface surface, float gap) {
  const float side = surface == Surface::Plate ? theme::LargeGap : theme::Gap;
  const bool isRaised = surface != Surface::Inset && surface != Surface::DarkInset;
  return {.gap = gap, .padding = {side, side, side, side + (isRaised ? 10 : 0)}};
}

Builder Rule(Builder row, Color color) { return row.Image("kit_divider").Tint(color).Grow(); }

}  // namespace

Builder Dialog(Builder parent, const DialogOptions& options) {
  // `popIn` counts only where the parent's node holds a `BaseUIController`; under any other parent
  // it is passed over silently.
  if (options.popIn && parent.GetNode().TryGet<UI::BaseUIController>()) PopIn(parent);
  if (options.dim) Dim(parent);

  // A ribbon or a close button alone is enough to push the content down to 128; with neither, the
  // top matches the sides at 76.
  const float top = options.title || options.close ? 128 : FrameInset;
  const Builder frame = parent.Column({.gap = 32, .padding = {FrameInset, top, FrameInset, FrameInset + 4}});
  frame.Named("Dialog").Background(options.dark ? "kit_dialog_dark" : "kit_dialog").Width(options.width).Blocking();
  // A height of zero or less sets none, which leaves it to the column.
  if (options.height > 0) frame.Height(options.height);

  if (options.title)
    Ribbon(frame, options.title, options.ribbon).Width(options.width - 190).Around(ui::Top, {0, -24}).Add<OnTop>();
  if (options.close) CloseButton(frame).Around(ui::TopRight, {-38, -38}).Add<OnTop>();
  return frame;
}

Builder Page(Builder parent, const PageOptions& options) {
  Backdrop(parent, options.light);
  const Builder page = parent.Column({.gap = theme::Gap, .align = ui::Top}).Named("Page");
  page.Fill({theme::Margin, options.top, theme::Margin, options.bottom});
  if (options.title) Ribbon(page, options.title);
  return page;
}

Builder Backdrop(Builder parent, Color light) {
  const Builder backdrop = Dim(parent, White).Named("Backdrop").Shaded({light, theme::DeepNight});
  // `Dim` reaches 320 beyond the parent on every side, and this inset of 320 takes that back, so
  // the cogs are anchored to the parent's own corners and not to the overscanned ones.
  const Builder cogs = backdrop.Box("Cogs").Fill(Overscan);
  const auto cog = [&](Vec2 anchor, Vec2 offset, float size, float degrees) {
    cogs.Image("kit_cog").Size(size).Around(anchor, offset).Rotate(degrees).Tint(White.WithAlpha(0.045f));
  };
  cog(ui::TopLeft, {40, -260}, 720, 10);
  cog(ui::TopLeft, {540, -60}, 420, 2);
  cog(ui::Right, {-20, -60}, 620, 20);
  cog(ui::BottomLeft, {150, 260}, 820, 0);
  return backdrop;
}

Builder Dim(Builder parent, Color color) {
  return parent.Image("kit_white").Named("Dim").Fill(-Overscan).Tint(color).Blocking();
}

// `GetOrAdd` keeps a second call on the same root from adding a second view.
void PopIn(Builder root) { root.Group(0).GetNode().GetOrAdd<UI::BaseWindowView>(); }

Builder Panel(Builder parent, Surface surface) {
  return parent.Column(PanelLayout(surface, theme::SmallGap)).Named("Panel").Background(SpriteOf(surface));
}

Builder PanelRow(Builder parent, Surface surface) {
  return parent.Row(PanelLayout(surface, theme::Gap)).Named("Panel").Background(SpriteOf(surface));
}

std::string_view SpriteOf(Surface surface) { return SurfaceSprites.at(static_cast<size_t>(surface)); }

Builder Ribbon(Builder parent, const Words& title, RibbonColor color) {
  const Builder ribbon = parent.Image(RibbonSprites.at(static_cast<size_t>(color))).Named("Ribbon").Width(780);
  // The deeper bottom inset lifts the middle of the title 18 above the ribbon's own: (48 - 12) /
  // 2. At the width of 780, the title has 580 to itself.
  Text(ribbon, title, theme::Title).Named("Title").Fill({100, 12, 100, 48});
  return ribbon;
}

Builder Divider(Builder parent, const Words& words) {
  const Builder row = parent.Row({.gap = theme::SmallGap}).Named("Divider");
  Rule(row, theme::Brass);
  row.Image("kit_stud").Size(36);
  // Without words a single stud sits between the two rules; with them, a stud stands on either
  // side of the text.
  if (words) {
    Text(row, words, theme::Subtitle);
    row.Image("kit_stud").Size(36);
  }
  Rule(row, theme::Brass);
  return row;
}

Builder Glow(Builder parent, float size, Color color) {
  return parent.Image("kit_glow").Named("Glow").Size(size).Around(ui::Center).Tint(color).Decorative();
}

Builder Rays(Builder parent, float size, Color color) {
  const Builder rays = parent.Image("kit_rays").Named("Rays").Size(size).Around(ui::Center).Tint(color).Decorative();
  // The glow is a child of the rays, so it goes wherever they are moved and scales with `size`:
  // rays of 500 get a glow of 350.
  Glow(rays, size * 0.7f, color);
  rays.Add<UI::Spinner>(SecondsPerRayTurn, true);
  return rays;
}

}  // namespace bw::kit
