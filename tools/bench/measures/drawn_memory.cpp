#include "bench/measure.h"
#include "drive/bot.h"
#include "drive/memory.h"

namespace bw::bench {
namespace {

// Long enough for every kind of screen to have come and gone a few times, and for a cache without a bound to show.
constexpr int SessionRuns = 8;

// The bot plays with every frame drawn, as in a window, where the driver's copies of the pages live.
double DrawnMegabytesAfter(int runs) {
  drive::Driver game({.Draws = true});
  drive::Bot(game).Play(runs);
  return drive::ResidentMegabytes();
}

const Rows<Measure> DrawnMemoryMeasures{
    {"drawn_rss_mb_first_run", [] { return DrawnMegabytesAfter(1); }},
    {"drawn_rss_mb_end", [] { return DrawnMegabytesAfter(SessionRuns); }},
};

}  // namespace
}  // namespace bw::bench
