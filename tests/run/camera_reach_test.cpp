#include <gtest/gtest.h>

#include <vector>

#include "run/board/field_view_controller.h"

namespace bw::Game {
namespace {

// A button 200 wide whose top stands 100 below the camera's middle, and cells 100 tall.
constexpr Rect Button{-100, -300, 200, 200};
constexpr float Gap = 10, Lowest = 0;

struct Row {
  const char* name;
  std::vector<Rect> cells;
  float expected;
};

TEST(CameraReach, TheCameraGoesAsLowAsTheCellsBesideTheButtonNeedAndNoLower) {
  const Row rows[] = {
      {"every cell clear above it", {{-50, -90, 100, 100}}, Lowest},
      {"one in another column", {{150, -250, 100, 100}}, Lowest},
      {"one wholly below it", {{-50, -450, 100, 100}}, Lowest},
      {"one under its top", {{-50, -150, 100, 100}}, -150 - Gap + 100},
      // Lowered for the first, the button comes down over the second.
      {"one that meets it only once the camera is lower",
       {{-50, -150, 100, 100}, {60, -320, 100, 20}},
       -320 - Gap + 100},
  };
  for (const Row& row : rows) {
    EXPECT_FLOAT_EQ(LowestCameraClearOf(Lowest, row.cells, Button, Gap), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace bw::Game
