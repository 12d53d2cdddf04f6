/*
 * Brings a number into the range that an option's setter can take.
 */
#include "devtools/console/options.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw::Core {
namespace {

template <class T>
double ClampTo(double value) {
  return std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

}  // namespace

void NumberOption::Assign(double value) const {
  // NaN has no place in a range and no int to be cast to, so the old number stays.
  if (!Set || std::isnan(value)) return;
  if (Limits.min && Limits.max) value = std::clamp<double>(value, *Limits.min, *Limits.max);
  // For a whole number, 3000000000 becomes 2147483647 here.
  Set(IsWhole ? ClampTo<int>(value) : ClampTo<float>(value));
}

}  // namespace bw::Core
