// What only developers see.
#include "drive/board_steps.h"
#include "engine/platform/screen.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

void OpenConsole(Driver& game, const std::string& tab) {
  drive::ReachDice(game);
  game.Tap("CheatButton");
  game.Tap("Tabs/" + tab);
  game.Wait(0.5);
}

void OpenOldCheats(Driver& game) {
  OpenConsole(game, "System");
  // On a short screen it lies below the fold.
  const Vec2 screen = Screen::Size();
  game.Drag(screen * Vec2{0.2f, 0.9f}, screen * Vec2{0.2f, 0.6f});
  game.Wait(1);
  game.Tap("Old Cheats");
  game.Wait(0.5);
}

const Rows<Scene> DeveloperScenes{
    // The move ends on a stat's cell, whose bubble lists what it changed.
    {.Name = "dev_board",
     .SetUp =
         [](Driver& game) {
           drive::ReachDice(game);
           drive::PlayMove(game);
           game.Wait(0.5);
         },
     .Program = DevGame,
     .Floats = true,
     .SpeaksOf = "PlayerPin"},
    {"dev_console", [](Driver& game) { OpenConsole(game, "System"); }, DevGame},
    {"dev_console_stats", [](Driver& game) { OpenConsole(game, "Stats"); }, DevGame},
    {"dev_old_cheats", OpenOldCheats, DevGame},
    {"dev_simulator", [](Driver& game) { game.Wait(2); }, [] { return BalancingSimulator("old_millhelm"); }},
};

}  // namespace
}  // namespace bw::gallery
