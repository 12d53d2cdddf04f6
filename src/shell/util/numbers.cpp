#include "shell/util/numbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace bw::Core {
namespace {

constexpr double Thousand = 1'000;
constexpr double TenThousand = 10'000;
constexpr double Million = 1'000'000;

// Adding zero turns the -0 that a small negative amount rounds to into 0.
std::string Whole(double value) { return fmt::format("{:.0f}", value + 0.0); }

std::string WithTenths(double value) {
  const double rounded = std::nearbyint(value * 10) / 10;
  return rounded == std::floor(rounded) ? Whole(rounded) : fmt::format("{:.1f}", rounded);
}

}  // namespace

std::string DigitExtensions::FormatNumber(float number) {
  const double amount = number;
  if (amount < Thousand) return Whole(std::round(amount));
  if (amount < TenThousand) return WithTenths(amount / Thousand) + "K";
  if (amount < Million) return Whole(std::floor(amount / Thousand)) + "K";
  return WithTenths(amount / Million) + "M";
}

float MathfExtensions::RoundMinOne(float value) {
  const float rounded = std::nearbyint(value);
  return value < 0 ? std::min(rounded, -1.0f) : std::max(rounded, 1.0f);
}

}  // namespace bw::Core
