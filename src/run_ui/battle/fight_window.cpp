/*
 * Shows a split screen: two coloured bands that close on each other, with a figure in each and an
 * emblem between them. BuildFightWindow makes the nodes and gives them to the view through Bind;
 * HandleArguments dresses the figures, and the show and hide animations add tweens on those nodes
 * to the sequence. Figures and teeth are children of their band, so they travel with it while they
 * also drift on their own.
 */
#include "run_ui/battle/fight_window.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/ui/tweens.h"
#include "home_ui/hero/meta_hero_component.h"
#include "progression/equipment/equip_controller.h"
#include "run_ui/current_run.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// The bands close in the first beat and the figures arrive in the second; the rest is a slow drift.
constexpr float Beat = 0.3f, FadeSeconds = 0.1f, ShakeSeconds = 10, DriftSeconds = 20;
constexpr float BackgroundOffset = 100, ZigZagsOffset = 100;
constexpr float FigureArrival = 350, FigureDrift = 1000;
constexpr Vec2 ZigZagShake{5, 5}, VersusShake{9, 9};
constexpr float VersusStartScale = 10;

// Half of the screen, lit from the middle, with a toothed edge where it meets the other half.
ui::Builder Band(ui::Builder parent, Vec2 edge, Color light, Color dark) {
  const bool isTop = edge == ui::Top;
  const auto band = parent.Box(isTop ? "TopBand" : "BottomBand").Span({0, isTop ? 0.5f : 0}, {1, isTop ? 1 : 0.5f});
  // The field reaches 320 past the band on the outer side. It alone clips: the rays are cut at the
  // seam, while the teeth hang on the band itself and can stick out.
  const auto field = band.Box("Field").Fill({0, isTop ? -320.f : 0, 0, isTop ? 0 : -320.f}).Clip();
  field.Background("kit_white").Shaded(isTop ? ui::Gradient{dark, light} : ui::Gradient{light, dark});
  kit::Rays(field, 1900, White.WithAlpha(0.22f)).Around(ui::Center, isTop ? Vec2{170, -180} : Vec2{-170, 180});
  return band;
}

// The outer node has no size and takes the drift, the image inside takes the shake. On a single
// node both tweens would write the same position.
Ref<Node> ZigZag(ui::Builder band, Vec2 edge, float degrees) {
  const auto strip = band.Box("ZigZag").Size(0).Around(edge);
  strip.Image("fight_zigzag").Rotate(degrees);
  return strip;
}

}  // namespace

void FightWindow::HandleArguments(Ptr<Game::EnemyCharacterController> enemy) {
  const Ref<Game::BaseEnemy> enemyView = enemy->GetView();
  // This scale sits on the rig's own node and multiplies with the 1.2 of the box around it.
  _parts.enemySkeleton->GetNode().SetLocalScale(enemyView->PreviewScale);
  _parts.enemySkeleton->SetData(enemyView->SkeletonAnimation->Data());
  _parts.hero->Hero->SetData(CurrentRun()->LevelData().LevelState.Character->View()->SkeletonAnimation->Data());
  _parts.hero->SetSkin(_equipController->GetCurrentSkin());
}

// A band 960 high travels 1060: the extra 100 takes along the teeth that stick out past its inner
// edge.
float FightWindow::BandTravel() const { return _parts.topRect->Size().y + BackgroundOffset; }

void FightWindow::MakeShowAnimation(Sequence& sequence) {
  BaseUIController::MakeShowAnimation(sequence);
  sequence.Insert(0, tween::AnchoredMoveY(_parts.topRect, 0, Beat).From(BandTravel()));
  sequence.Insert(0, tween::AnchoredMoveY(_parts.botRect, 0, Beat).From(-BandTravel()));

  // The emblem drops from ten times its size between 0.3 and 0.6 s, and shakes only once it has
  // landed.
  sequence.Insert(Beat, tween::Scale(_parts.vsImage, 1, Beat).From({VersusStartScale, VersusStartScale}));
  sequence.Insert(Beat, tween::Fade(*_parts.vsImage, 1, FadeSeconds).From(0));
  sequence.Insert(2 * Beat, tween::ShakePosition(_parts.vsImage, VersusShake, ShakeSeconds));

  // Without From, a figure starts where it stands. From its place in the builder the hero goes
  // from -400 to 350 in 0.3 s, then on towards 1000 over 20 s.
  const auto enter = [&](tween::Target figure, float direction) {
    sequence.Insert(Beat, tween::AnchoredMoveX(figure, direction * FigureArrival, Beat));
    sequence.Insert(2 * Beat, tween::AnchoredMoveX(figure, direction * FigureDrift, DriftSeconds));
  };
  enter(_parts.hero, 1);
  enter(_parts.enemy, -1);

  for (const Ref<Node>& strip : _parts.zigZags) {
    sequence.Insert(Beat, tween::AnchoredMoveX(strip, ZigZagsOffset, ShakeSeconds));
    sequence.Insert(Beat, tween::ShakePosition(strip->Child(0), ZigZagShake, ShakeSeconds));
  }
}

void FightWindow::MakeHideAnimation(Sequence& sequence) {
  constexpr float VersusWait = 0.05f, VersusSeconds = 0.2f;
  BaseUIController::MakeHideAnimation(sequence);
  sequence.Insert(0, tween::AnchoredMoveY(_parts.topRect, BandTravel(), Beat));
  sequence.Insert(0, tween::AnchoredMoveY(_parts.botRect, -BandTravel(), Beat));
  // Done after 0.25 s, before the bands are out at 0.3 s.
  sequence.Insert(VersusWait, tween::Scale(_parts.vsImage, 0, VersusSeconds));
  sequence.Insert(VersusWait, tween::Fade(*_parts.vsImage, 0, FadeSeconds));
}

void BuildFightWindow(FightWindow& view, ui::Builder& ui) {
  ui.Blocking();
  const auto top = Band(ui, ui::Top, Color::Hex(0xf0703f), Color::Hex(0x5e1620));
  const auto bottom = Band(ui, ui::Bottom, Color::Hex(0x3fa9c9), theme::Night);
  const auto enemy = top.Box("Enemy").Size(0).Around(ui::BottomRight, {500, 170}).Scale(1.2f);
  view.Bind({.topRect = top,
             .botRect = bottom,
             .zigZags = {ZigZag(top, ui::Bottom, 0), ZigZag(bottom, ui::Top, 0)},
             .vsImage = ui.Image("fight_versus").Around(ui::Center),
             .hero = HeroFigure(bottom, 1.6f).Around(ui::TopLeft, {-400, -780}),
             .enemy = enemy,
             .enemySkeleton = enemy.Box("Figure").Add<Rig>()});
}

}  // namespace bw::UI
