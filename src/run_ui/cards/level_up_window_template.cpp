/*
 * Builds the node tree of the level-up window and hands the window references to the nodes it
 * works with later. The build function lays out the dimming, the celebration, the experience bar,
 * the heading and the card slots, while a helper fills the celebration's share of the same parts.
 * Much of the tree starts hidden.
 */
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "run_ui/cards/level_up_window.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// Three cards, and those that an elixir may add.
constexpr int MostCards = 5;

// The cheering hero in his light, with the old and the new level beside him.
void BuildCelebration(ui::Builder stage, LevelUpWindow::Parts& parts) {
  constexpr Vec2 HeroCentre{-250, -10}, Digits{190, -50};
  const auto light = stage.Box("Light").Size(0).Around(ui::Center, HeroCentre);
  parts.sun = light.Image("kit_rays").Named("Sun").Size(760).Tint(theme::Gold.WithAlpha(0.55f)).Decorative().Hidden();
  kit::Glow(light, 640);
  parts.explosionGraphic = light.Image("kit_glow").Named("Flash").Size(520).Decorative();
  parts.hero = light.Box("Hero").Size(0).Around(ui::Center, {0, -170}).Add<Rig>("hero");
  const auto graphics = light.Box("Confetti").Hidden();
  graphics.Add<ParticleSystem>("sparkle_burst", true);
  parts.graphics = graphics;

  kit::Text(stage, "LevelUp_title", theme::Banner.Sized(108))
      .Named("Title")
      .Size(600, 130)
      .Around(ui::Center, {Digits.x, 90});
  // The box grows with the type: size 120 gives 192 by 156, and 240 gives 384 by 312. The offset x
  // counts from the arrow, which stands at Digits itself.
  const auto digit = [&](const ui::TextStyle& style, float x) {
    return stage.Label("", style).Size(style.Size * 1.6f, style.Size * 1.3f).Around(ui::Center, Digits + Vec2{x, 0});
  };
  constexpr auto Small = theme::Title.Sized(120), Big = theme::Banner.Sized(240);
  parts.smallOldDigit = digit(Small, -150).Named("OldLevel");
  stage.Image("icon_arrow_right").Size(96).Around(ui::Center, Digits);
  parts.smallNewDigit1 = digit(Small, 150);
  // Shares its place with the plain digit built just before it, so the lime one can take over
  // without a shift.
  parts.smallNewDigit2 = digit(Small.Colored(theme::Lime), 150).Named("NewLevel").Hidden();
  parts.bigOldDigit = digit(Big, 0).Hidden();
  parts.bigNewDigit = digit(Big, 0).Hidden();
}

}  // namespace

void BuildLevelUpWindow(LevelUpWindow& view, ui::Builder& ui) {
  LevelUpWindow::Parts parts;
  kit::PopIn(ui);
  kit::Dim(ui, theme::Dimming.WithAlpha(0.92f));
  // Hangs from its top, so that the celebration stays put when the cards come.
  const auto root = ui.Column({.gap = 18}).Named("Root").Width(1040).At({0.5f, 0.25f}, {0, 1360}).Pivot(ui::Top);
  BuildCelebration(root.Box("Celebration").Size(1040, 400), parts);

  // One node serves as both container and slider, so hiding the container hides the bar itself.
  const auto bar = kit::Bar(root).Hidden();
  parts.progressBarContainer = bar;
  parts.progressBar = bar;

  // The ribbon takes 680 of the 990 and leaves 155 on each side, enough for the counter of 140 on
  // the left.
  const auto heading = root.Box("Heading").Size(990, theme::TouchTarget);
  parts.skillsTitle =
      kit::Ribbon(heading, "LevelUp_choose", kit::RibbonColor::Teal).Width(680).Around(ui::Center).Hidden();
  const auto counter = heading.Image("kit_pill").Named("Picks").Size(140, 84).At(ui::Left).Hidden();
  parts.elixirSkillCounterPanel = counter;
  parts.elixirSkillCounterText = counter.Label("", theme::Number);
  parts.refreshSkillsButton =
      kit::IconButton(heading, "icon_refresh", kit::Purple).Named("Reroll").At(ui::Right).Hidden();

  parts.cardViews = CardSlots(root, MostCards);
  // Hangs on the window and not in the column, so the cards do not move it.
  parts.closeButton = kit::CloseButton(ui).At(ui::TopRight, {-theme::Margin, -theme::Margin}).Hidden();
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
