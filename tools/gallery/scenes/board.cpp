#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_stats.h"
#include "drive/board_steps.h"
#include "gallery/scene.h"
#include "run/board/game_play_interface.h"
#include "run/cells/cell_effects.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "state/player/user_controller.h"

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

// The card of the cell that lies highest on the screen with nothing over it, which comes up where the track's bar is.
void ShowTopTooltip(Driver& game) {
  ReachDice(game);
  game.TapAt(PointOfCell(HighestFreeCell()));
  game.Until("CellTooltip");
}

// The notice of a save that found the disk full, as the save's failure raises it in a run.
void ShowDiskFull(Driver& game) {
  ReachDice(game);
  Resolve<Core::IUserController>().DiskFull.Set(true);
  game.Wait(0.5);
}

void ShowBoss(Driver& game) {
  ReachDice(game);
  const Vec2 start = PointOfCell(10);
  for (int drag = 0; drag < 3; ++drag) game.Drag(start, start + Vec2{0, 300});
}

// The pin just landed before the figure that waits on a cell, by the hero who has won every fight on the way.
auto ShowLanding(Game::CellEventType foe) {
  return [foe](Driver& game) {
    using enum Game::StatName;
    ReachDice(game);
    auto& scene = *Resolve<Core::ISceneFlowManager>().GetSceneController<Game::BaseCoreSceneBehaviour>();
    auto& hero = scene.LevelData().LevelState.Character->StatsController();
    for (const Game::StatName stat : {MaxHealth, CurrentHealth, Damage}) hero.SetStat(stat, 100'000);

    const auto& cells = Resolve<Game::IGamePlayController>().Cells();
    const auto cell = std::ranges::find_if(cells, [&](const auto& entry) { return entry.second->EventType == foe; });
    RollUpTo(game, cell->second->Index);
    game.Wait(0.6);
  };
}

void ShowEvent(Driver& game) {
  ReachDice(game);
  auto& scene = *Resolve<Core::ISceneFlowManager>().GetSceneController<Game::BaseCoreSceneBehaviour>();
  Game::CellPropertyProcessorUtils::TryShowTopEvent(scene, {"Bonfire"});
  game.Wait(1);
}

const Rows<Scene> BoardScenes{
    {"board_start", ReachDice},
    {"board_move", ShowMove},
    {.Name = "board_tooltip", .SetUp = ShowTooltip(6), .Floats = true},
    {.Name = "board_tooltip_stat", .SetUp = ShowTooltip(2), .Floats = true},
    {.Name = "board_tooltip_top", .SetUp = ShowTopTooltip, .Floats = true},
    {.Name = "notice_disk_full_board", .SetUp = ShowDiskFull, .Floats = true, .SpeaksOf = ""},
    {"board_boss", ShowBoss},
    {"board_event", ShowEvent},
    {"board_landing_miniboss", ShowLanding(Game::CellEventType::MiniBoss)},
    {"board_landing_boss", ShowLanding(Game::CellEventType::Boss)},
};

}  // namespace
}  // namespace bw::gallery
