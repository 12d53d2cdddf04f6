#include <cmath>

#include "bench/measure.h"
#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

namespace bw::bench {
namespace {

// The pixels that one frame's draw list covers, each layer counted, in hundredths of the screen. A triangle counts
// whole, as the list hands it to the driver.
double FillPercent(void (*reach)(drive::Driver&)) {
  drive::Driver game;
  reach(game);
  const DrawList& list = game.BuildFrame();
  const auto points = list.Points();
  double area = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
      const DrawList::Point &a = points[batch.Indices[i]], &b = points[batch.Indices[i + 1]],
                            &c = points[batch.Indices[i + 2]];
      area += std::abs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
    }
  }
  const Vec2 screen = Screen::Size();
  return area / (screen.x * screen.y) * 100;
}

const Rows<Measure> FillMeasures{
    {"home_fill_percent", [] { return FillPercent([](drive::Driver& game) { drive::ReachHome(game); }); }},
    {"board_fill_percent", [] { return FillPercent(drive::ReachDice); }},
};

}  // namespace
}  // namespace bw::bench
