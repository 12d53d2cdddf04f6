/*
 * Checks where a walker halts beside a figure when it is led back along the way it came. Each row
 * gives the way back, the figure's outline and the point expected, which may lie between two
 * points of the way. The test then puts the walker's outline there and sees that the two do not
 * overlap.
 */
#include "run/board/stand_off.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw::Game {
namespace {

// A figure 200 wide and 300 tall on the origin, and a walker 100 wide and 200 tall around its feet.
constexpr Rect Figure{-100, 0, 200, 300}, Walker{-50, 0, 100, 200};
// On the right, the figure's half width of 100, this gap and the walker's half width of 50 put the
// halt at 160.
constexpr float Gap = 10;

struct Row {
  const char* name;
  std::vector<Vec2> pathBack;
  Rect other;
  Vec2 expected;
  // The index of the first point of the way that lies beyond the halt, or of the last point when
  // the way ends too soon.
  size_t behind;
};

TEST(StandOff, TheWalkerHaltsWhereItFirstStandsClearOnTheWayItCame) {
  const Row rows[] = {
      {"beside it on its right, past the first point of the way back",
       {{0, 0}, {130, 86}, {260, 172}},
       Figure,
       {160, 86 + 86 * 30 / 130.f},
       2},
      {"beside it on its left", {{0, 0}, {-130, -86}, {-260, -172}}, Figure, {-160, -86 - 86 * 30 / 130.f}, 2},
      {"below it, where the way doubles back under a wide figure",
       {{0, 0}, {130, -86}, {0, -172}, {130, -258}},
       {-300, 0, 600, 300},
       {130 * 38 / 86.f, -210},
       3},
      {"at the end of a way back too short to be clear", {{0, 0}, {130, 86}}, Figure, {130, 86}, 1},
  };
  for (const auto& [name, pathBack, other, expected, expectedBehind] : rows) {
    SCOPED_TRACE(name);
    const auto [point, behind] = StandOffPoint(pathBack, other, Walker, Gap);
    EXPECT_NEAR(point.x, expected.x, 0.01f);
    EXPECT_NEAR(point.y, expected.y, 0.01f);
    EXPECT_EQ(behind, expectedBehind);
    const Rect walker{Walker.x + point.x, Walker.y + point.y, Walker.width, Walker.height};
    // A way that is too short ends at its last point, where the two may still overlap.
    if (point != pathBack.back()) EXPECT_TRUE(walker.Intersection(other).Empty());
  }
}

}  // namespace
}  // namespace bw::Game
