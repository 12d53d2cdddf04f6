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

// Health is kept whole by the same rounding, so a maximum and the value healed up to it agree.
float WholeAmount(float amount) { return amount > 0 ? MathfExtensions::RoundMinOne(amount) : 0; }

}  // namespace

std::string DigitExtensions::FormatNumber(float number) {
  const double amount = number;
  if (amount < Thousand) return Whole(std::round(amount));
  if (amount < TenThousand) return WithTenths(amount / Thousand) + "K";
  if (amount < Million) return Whole(std::floor(amount / Thousand)) + "K";
  return WithTenths(amount / Million) + "M";
}

DigitExtensions::OfMaximum::OfMaximum(float value, float maximum)
    : Value(WholeAmount(value)), Maximum(WholeAmount(maximum)) {}

std::string DigitExtensions::OfMaximum::Text(std::string_view between) const {
  return ValueText() + std::string(between) + MaximumText();
}

float DigitExtensions::OfMaximum::Share() const { return Maximum > 0 ? Value / Maximum : 1; }

int DigitExtensions::OfMaximum::Percent() const {
  constexpr int Full = 100;
  const int percent = static_cast<int>(std::nearbyint(Share() * Full));
  if (Value >= Maximum) return std::max(percent, Full);
  return Value > 0 ? std::clamp(percent, 1, Full - 1) : 0;
}

float MathfExtensions::RoundMinOne(float value) {
  const float rounded = std::nearbyint(value);
  return value < 0 ? std::min(rounded, -1.0f) : std::max(rounded, 1.0f);
}

}  // namespace bw::Core
