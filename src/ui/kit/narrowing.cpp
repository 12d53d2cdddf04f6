#include "ui/kit/narrowing.h"

#include <cmath>

namespace bw::kit {
namespace {

// What each width keeps of the one before; and the units that a width is rounded to, so that widths read as chosen.
constexpr float StepShare = 0.86f, Grid = 20;

}  // namespace

std::vector<float> NarrowerWidths(float widest, float narrowest) {
  std::vector<float> widths{widest};
  for (float width = widest * StepShare; width >= narrowest && width > Grid; width *= StepShare) {
    const float rounded = std::round(width / Grid) * Grid;
    if (rounded < widths.back() && rounded >= narrowest) widths.push_back(rounded);
  }
  if (narrowest < widths.back()) widths.push_back(narrowest);
  return widths;
}

}  // namespace bw::kit
