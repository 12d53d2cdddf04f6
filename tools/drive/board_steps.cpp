#include "drive/board_steps.h"

#include "drive/bot.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "run/board/game_play_interface.h"
#include "run_ui/dice/dice_panel.h"

namespace bw::drive {
namespace {

// Enough for the longest fight.
constexpr double MovePatience = 240;

}  // namespace

bool CanRoll(const Driver& game) { return game.CanTap("DicePanel/Roll") && UI::DicePanel::Find()->IsAvailable(); }

void ReachDice(Driver& game) {
  std::vector<Behaviour> behaviours = Rows<Behaviour>::All();
  std::erase_if(behaviours, [](const Behaviour& behaviour) { return behaviour.Screen == "DicePanel"; });
  Bot bot(game, std::move(behaviours));
  game.Until([&] { return !bot.MakeMove() && CanRoll(game); }, "the dice", MovePatience);
}

void PlayMove(Driver& game) {
  game.Tap("DicePanel/Roll");
  game.Until([&] { return !CanRoll(game); }, "the roll");
  ReachDice(game);
}

Vec2 PointOfCell(int index) {
  const auto& cell = Resolve<Game::IGamePlayController>().Cells().at(Format("Cell{0}", index));
  const Vec2 point = Camera::Main()->WorldToScreen(cell->CellPoint->ViewRefPoint().Position());
  return {point.x, Screen::Size().y - point.y};
}

}  // namespace bw::drive
