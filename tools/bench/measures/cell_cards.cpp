#include <algorithm>
#include <map>

#include "bench/measure.h"
#include "drive/board_steps.h"
#include "engine/platform/screen.h"
#include "run/board/game_play_interface.h"

namespace bw::bench {
namespace {

// Processor time of a tap on a cell of the first board, from the finger down to its card standing beside the cell and
// the frame after: for each cell in sight whose card comes up, the median of three taps, and of those the slowest, as
// the cells crowded enough to try every width of the card cost the most. Each card is put away with a tap on the
// corner after.
double CellCardTapMicroseconds() {
  constexpr int Rounds = 3;
  drive::Driver game({.Width = 540, .Height = 960});
  drive::ReachDice(game);
  // The roll's hint comes up after a few idle seconds and stays, as it does for a player who stops to read.
  game.Wait(5);
  const Vec2 screen = Screen::Size();
  std::map<std::string, std::vector<double>> taps;
  for (int round = 0; round < Rounds; ++round) {
    for (const auto& [id, cell] : Resolve<Game::IGamePlayController>().Cells()) {
      const Vec2 point = drive::PointOfCell(cell->Index);
      if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) continue;
      const double began = ThreadSeconds();
      game.TapAt(point);
      const double spent = ThreadSeconds() - began;
      if (game.IsVisible("CellTooltip")) taps[id].push_back(spent * 1e6);
      game.TapAt({5, 5});
      game.Step();
    }
  }
  if (taps.empty()) throw std::runtime_error("No tap on a cell brought its card up");
  double slowest = 0;
  for (const auto& [id, times] : taps) slowest = std::max(slowest, Percentile(times, 0.5));
  return slowest;
}

const Rows<Measure> CellCardMeasures{
    {"cell_card_tap_us", CellCardTapMicroseconds},
};

}  // namespace
}  // namespace bw::bench
