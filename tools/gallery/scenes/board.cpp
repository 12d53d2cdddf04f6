#include "drive/board_steps.h"
#include "gallery/scene.h"
#include "run/cells/cell_effects.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"

namespace bw::gallery {
namespace {

using namespace drive;

void ShowMove(Driver& game) {
  ReachDice(game);
  game.Tap("DicePanel/Roll");
  game.Wait(0.95);
}

// What the cell at that index does, as a tap on it shows.
auto ShowTooltip(int cell) {
  return [cell](Driver& game) {
    ReachDice(game);
    game.TapAt(PointOfCell(cell));
    game.Until("CellTooltip");
  };
}

void ShowBoss(Driver& game) {
  ReachDice(game);
  const Vec2 start = PointOfCell(10);
  for (int drag = 0; drag < 3; ++drag) game.Drag(start, start + Vec2{0, 300});
}

void ShowEvent(Driver& game) {
  ReachDice(game);
  auto& scene = *Resolve<Core::ISceneFlowManager>().GetSceneController<Game::BaseCoreSceneBehaviour>();
  Game::CellPropertyProcessorUtils::TryShowTopEvent(scene, {"Bonfire"});
  game.Wait(1);
}

const Rows<Scene> BoardScenes{
    {"board_start", ReachDice},        {"board_move", ShowMove},
    {"board_tooltip", ShowTooltip(6)}, {"board_tooltip_stat", ShowTooltip(2)},
    {"board_boss", ShowBoss},          {"board_event", ShowEvent},
};

}  // namespace
}  // namespace bw::gallery
