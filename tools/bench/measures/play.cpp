/*
 * Takes its figures from whole scenes and from the bot's play: the most batches in one frame, the
 * peak of resident memory, and how fast the game runs without a display.
 */
#include <sys/resource.h>

#include <algorithm>

#include "bench/measure.h"
#include "drive/bot.h"
#include "engine/render/draw_list.h"
#include "gallery/scene.h"

namespace bw::bench {
namespace {

double DrawCalls() {
  size_t most = 0;
  for (const gallery::Scene& scene : gallery::FindScenes()) {
    // A fresh driver for each scene, as each brings its own program and tutorial setting.
    drive::Driver game({.Program = scene.Program(), .Tutorials = scene.Tutorials});
    scene.SetUp(game);
    most = std::max(most, game.BuildFrame().Batches().size());
  }
  return static_cast<double>(most);
}

double PeakMegabytes() {
  drive::Driver game;
  drive::Bot(game).Play(20);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double HeadlessSpeedup() {
  drive::Driver game;
  const double began = ProcessSeconds();
  drive::Bot(game).Play(5);
  // Sixty game seconds in two processor seconds make 30.
  return game.Seconds() / (ProcessSeconds() - began);
}

const Rows<Measure> PlayMeasures{
    {"draw_calls", DrawCalls},
    {"peak_rss_mb", PeakMegabytes},
    {"headless_speedup", HeadlessSpeedup},
};

}  // namespace
}  // namespace bw::bench
