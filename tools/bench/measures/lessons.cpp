#include "bench/measure.h"
#include "drive/tutorial_steps.h"

namespace bw::bench {
namespace {

// A frame's update while a lesson dims a run's screen, the lesson's overlay and all that it keeps out of sight with it.
double DimmedLessonFrameMicroseconds() {
  constexpr int Frames = 600;
  drive::Driver game({.Tutorials = true});
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreStatsTutorial_0");
  game.Wait(1);

  std::vector<double> samples;
  for (int frame = 0; frame < Frames; ++frame) {
    const double began = ThreadSeconds();
    game.Step();
    samples.push_back((ThreadSeconds() - began) * 1e6);
  }
  return Percentile(std::move(samples), 0.5);
}

const Rows<Measure> LessonMeasures{{"lesson_frame_us", DimmedLessonFrameMicroseconds}};

}  // namespace
}  // namespace bw::bench
