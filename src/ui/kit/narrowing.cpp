#include "ui/kit/narrowing.h"

#include <cmath>

namespace bw::kit {
namespace {

// What each width keeps of the one before.
constexpr float StepShare = 0.85f;

}  // namespace

std::vector<float> NarrowerWidths(float widest, float narrowest) {
  std::vector<float> widths{widest};
  for (float width = std::floor(widest * StepShare); width > narrowest && width > 0;
       width = std::floor(width * StepShare))
    widths.push_back(width);
  if (narrowest < widest) widths.push_back(narrowest);
  return widths;
}

}  // namespace bw::kit
