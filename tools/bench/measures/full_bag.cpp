/*
 * Scrolls a bag filled with 300 items through its length, a little each frame, and reports the
 * 99th percentile of a frame's thread time.
 */
#include "bench/measure.h"
#include "drive/home_steps.h"
#include "engine/ui/scroll_view.h"

namespace bw::bench {
namespace {

double BagFrameMicroseconds() {
  constexpr int Items = 300, Frames = 600;
  drive::Driver game;
  drive::ReachHome(game, 2, [](Core::UserData& user) { drive::GiveItems(user, Items); });
  drive::OpenByTap(game, "EquipTab");
  auto& bag = *game.Find("Bag")->FindInChildren<ui::ScrollView>();
  // Built once before the clock runs, which keeps the opened bag's first draw list out of the
  // samples.
  game.BuildFrame();

  std::vector<double> samples;
  for (int frame = 0; frame < Frames; ++frame) {
    const double began = ThreadSeconds();
    // Runs from 1 at frame 0 down to 1/600 at the last.
    bag.SetNormalizedPosition(1 - static_cast<float>(frame) / Frames);
    game.Step();
    game.BuildFrame();
    samples.push_back((ThreadSeconds() - began) * 1e6);
  }
  return Percentile(samples, 0.99);
}

const Rows<Measure> BagMeasures{{"bag_frame_p99_us", BagFrameMicroseconds}};

}  // namespace
}  // namespace bw::bench
