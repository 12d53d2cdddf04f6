/*
 * Builds the board's controls: the roll button with its die, caption and hint arrow, the progress
 * track at the top, and the logo popup. `BuildDicePanel` makes the button and its hint first, then
 * builds the rest inside the braces of `Bind`, which run from top to bottom, so the order of those
 * lines is also the order in which the nodes are added.
 */
#include "engine/rig/rig.h"
#include "engine/ui/canvas.h"
#include "run/views/dice_view.h"
#include "run_ui/battle/logo_popup_view.h"
#include "run_ui/dice/dice_panel.h"
#include "run_ui/widgets/arc_text.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "ui/kit/kit.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {
namespace {

constexpr const char* Art = "fields";
constexpr Vec2 ButtonPlace{0, 480}, TrackPlace{0, -190};
constexpr float ShadeHeight = 400, NotchRoom = 150;

LevelProgressbar& BuildTrack(ui::Builder& ui) {
  auto bar = ui.Box("Track").Dock(ui::Top, ShadeHeight);
  // Calms the board behind the bar, up to the top of a screen with a notch. It lies under every other panel.
  auto shade = bar.Box("Shade").Fill({0, -NotchRoom, 0, 0});
  shade.Add<ui::Canvas>().SortingLayer = SortingLayer::Foreground;
  // The negative inset lifts the shade 150 above the bar, so the gradient is 550 high in all, from
  // nearly opaque to clear.
  shade.Image("kit_white").Stretched().Fill().Shaded({theme::Night.WithAlpha(0.95f), theme::Night.WithAlpha(0)});
  auto track = bar.Image("track", Art).Around(ui::Top, TrackPlace);
  const Ref<ui::Image> fill = track.Image("track_fill", Art);
  // `LevelProgressbar` drives this fill between 0.12 and 0.88, so 25% gives 0.12 + 0.76 * 0.25 =
  // 0.31.
  fill->Fill = ui::FillMethod::FromLeft;
  track.Image("track_start", Art).Around(ui::Left, {36, 0});
  track.Image("track_boss", Art).Around(ui::Right, {-36, 4});
  return bar.Add<LevelProgressbar>(fill, track.Label("", theme::Number).Named("Percent"));
}

Game::DiceView& BuildDie(ui::Builder& button) {
  auto face = button.Image("dice_button", Art);
  kit::Text(button.Box("Caption").Size(300, 70).Around(ui::Center, {0, 136}), "board_roll", theme::Number.Sized(50))
      .Add<ArcText>(ArcText::Curve{.radius = 136, .angle = 68, .invertCurve = true});
  auto die = button.Box("Die").Size(150).Around(ui::Center, {0, 14});
  return die.Add<Game::DiceView>(die.Add<Rig>("dice"), face);
}

}  // namespace

void BuildDicePanel(DicePanel& view, ui::Builder& ui) {
  auto button = ui.Box("Roll").Size(340).Around(ui::Bottom, ButtonPlace).Tappable();
  // Hidden from the start, so that hiding the hint before it was ever shown has no arrow to wait
  // for.
  auto hint = button.Box("Hint").Size(0).Around(ui::Center).Hidden();
  Game::BuildArrow(hint.Add<Game::ArrowPresenter>(), hint);

  view.Bind({
      .rollButton = kit::Animate(button),
      .diceView = BuildDie(button),
      .levelProgressbar = BuildTrack(ui),
      .arrowPresenter = hint,
      .logoPopupView = LogoPopup(ui),
  });
}

}  // namespace bw::UI
