/*
 * Builds the node tree of the fight stage and places it at the camera. BuildFightStage makes the
 * root, hangs each part under it through the small builders, and returns references to them all.
 * The places are local to the stage, so MoveTo has only to move the root and set up its scaler for
 * the parts to follow. The coins, the click blocker and the pause overlay start hidden.
 */
#include "run/scene/fight_stage.h"

#include "battle/machine/rage_background.h"
#include "battle/systems/enemies_spawn_system.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "run/level/core_constants.h"
#include "run_ui/overlays/damage_panel.h"
#include "run_ui/overlays/enemy_drop.h"
#include "run_ui/overlays/health_bar.h"
#include "run_ui/overlays/status_panel.h"
#include "shell/device/screen_fit.h"
#include "ui/kit/kit.h"

namespace bw::Game {
namespace {

// On the stage, which is 1080 wide. The hero and whoever meets him stand on one line, mirrored about its middle.
constexpr Vec2 HeroPlace{CoreConstants::PlayerShowPoint, CoreConstants::CharactersSpawnYPos};
constexpr Vec2 OpponentPlace{-HeroPlace.x, HeroPlace.y};
// The step between neighbouring points of the grid, across and down.
constexpr Vec2 SpawnSpacing{120, 30};
// More than any screen shows around the stage.
constexpr float Everywhere = 4000;

Node& Place(Node& parent, std::string name, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(position);
  return node;
}

// The grid lies off the stage to the right: an enemy steps in from its point.
Ptr<SpawnMatrix> BuildSpawnMatrix(Node& stage) {
  Node& grid = Place(stage, "Enemies", OpponentPlace + Vec2{CoreConstants::EnemyShowPoint, 0});
  const auto matrix = Make<SpawnMatrix>();
  // The middle point gets offset zero and so lies on the grid's own node. Integer division finds a
  // true middle only for odd counts: of three it is index 1, of four it is index 2, with two
  // points before it and one after.
  constexpr int MiddleRow = SpawnMatrix::Rows / 2, MiddleColumn = SpawnMatrix::Columns / 2;
  for (int row = 0; row < SpawnMatrix::Rows; ++row) {
    auto& points = matrix->Points.emplace_back();
    for (int column = 0; column < SpawnMatrix::Columns; ++column) {
      // Columns run towards greater x and rows towards smaller y. With three of each, row 0 and
      // column 0 give the offset -1, 1, which the spacing turns into -120, 30.
      const Vec2 offset{static_cast<float>(column - MiddleColumn), static_cast<float>(MiddleRow - row)};
      points.push_back(Place(grid, "SpawnPoint", offset * SpawnSpacing));
    }
  }
  return matrix;
}

Node& BuildCoins(Node& stage) {
  Node& coins = Place(stage, "Coins", OpponentPlace);
  coins.SetActive(false);
  coins.Add<ParticleSystem>("reward_burst", true).SortingOrder = UI::OverlayOrder::Drops;
  return coins;
}

Node& BuildClickBlocker(Node& stage) {
  Node& blocker = stage.AddChild("BlockClick");
  blocker.SetActive(false);
  blocker.SetLayer(Layer::BlockClick);
  // Centred on the stage, so it reaches 2000 to each side.
  blocker.Add<Collider>(Rect{-Everywhere / 2, -Everywhere / 2, Everywhere, Everywhere});
  return blocker;
}

// It dims the board as well as the stage, and lies under the interface.
Node& BuildPauseOverlay(Node& stage) {
  auto overlay = ui::Builder(stage.AddChild("Pause"))
                     .Size(Everywhere)
                     .Background("kit_white", theme::Night.WithAlpha(0.5f))
                     .Hidden();
  // Not the stage's own layer, which the camera stops drawing while the board is up.
  overlay.GetNode().SetLayer(Layer::UI);
  overlay.Get<ui::Image>().SortingLayer = SortingLayer::Foreground;
  return overlay.GetNode();
}

}  // namespace

FightStage BuildFightStage(Node& scene) {
  Node& stage = scene.AddChild("Stage");
  stage.SetLayer(Layer::Fight);
  stage.Add<Core::FightScaler>();
  // The initializers run in the order written, which has to match the order of the fields in
  // FightStage. That is also the order in which the children are added to the stage.
  FightStage parts{
      .stage = stage,
      .characterSpawnPoint = Place(stage, "Hero", HeroPlace),
      .eventsTransform = Place(stage, "Event", OpponentPlace),
      .enemiesSpawnPoints = BuildSpawnMatrix(stage),
      .coinsVfx = BuildCoins(stage),
      .rageBackground = BuildRageBackground(stage.AddChild("Rage")),
      .healthBarCanvas = stage.AddChild("HealthBars").Add<UI::HealthBarCanvas>(),
      .dropsCanvas = stage.AddChild("Drops").Add<UI::DropsCanvas>(),
      .statusesCanvas = stage.AddChild("Statuses").Add<UI::StatusesCanvas>(),
      .damageCanvas = stage.AddChild("Damage").Add<UI::DamageCanvas>(),
      .blockingClick = BuildClickBlocker(stage),
      .pauseObject = BuildPauseOverlay(stage),
  };
  // Has to wait until both canvases exist.
  parts.statusesCanvas->KeepClearOf(parts.damageCanvas);
  return parts;
}

void FightStage::MoveTo(Camera& camera) const {
  const Vec2 position = camera.GetNode().Position();
  stage->SetPosition(position);
  stage->Get<Core::FightScaler>().Init(&camera, position);
}

}  // namespace bw::Game
