#include "shell/util/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The amount cut down or up to the precision that FormatNumber shows it in, where it would round to the nearest.
double Cut(double amount, bool down) {
  const double step = amount < Thousand      ? 1
                      : amount < TenThousand ? Thousand / 10
                      : amount < Million     ? Thousand
                                             : Million / 10;
  return (down ? std::floor(amount / step) : std::ceil(amount / step)) * step;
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

// A heal to the top ends on the maximum made whole, which may lie half a point below the maximum itself, and both are
// full. A value below both is short, even where it rounds up to the maximum (661.5 of 662.5 after a blow of 1), and
// reads one short; a maximum of 1 leaves no room for that, and a living value reads 1 all the same.
DigitExtensions::OfMaximum::OfMaximum(float value, float maximum)
    : Value(WholeAmount(value)), Maximum(WholeAmount(maximum)) {
  const bool isShort = value < std::min(maximum, Maximum);
  if (isShort && Value >= Maximum && Maximum > 1) Value = Maximum - 1;
}

// A value short of its maximum that reads as the maximum's text is cut down to the precision shown (1,460 of 1,500 is
// 1.4K, not 1.5K); where even that reads as the maximum (38,700 of 38,745), it reads one step of that precision below.
// One over its maximum is cut up the same way (1,504 of 1,500 is 1.6K).
std::string DigitExtensions::OfMaximum::ValueText() const {
  const std::string shown = FormatNumber(Value);
  if (Value == Maximum || shown != MaximumText()) return shown;
  const bool down = Value < Maximum;
  const double cut = Cut(Value, down);
  const std::string text = FormatNumber(cut);
  return text != MaximumText() ? text : FormatNumber(Cut(down ? cut - 1 : cut + 1, down));
}

std::string DigitExtensions::OfMaximum::Text(std::string_view between) const {
  return ValueText() + std::string(between) + MaximumText();
}

float DigitExtensions::OfMaximum::Share() const { return Maximum > 0 ? Value / Maximum : 1; }

// Bounded before it is made whole, so that a value far over its maximum reads as the most there is.
int DigitExtensions::OfMaximum::Percent() const {
  constexpr int Full = 100, Most = std::numeric_limits<int>::max();
  if (Value == Maximum || Maximum <= 0) return Full;
  const int percent = static_cast<int>(std::min(double{std::nearbyint(Share() * Full)}, double{Most}));
  if (Value > Maximum) return std::max(percent, Full + 1);
  return Value > 0 ? std::clamp(percent, 1, Full - 1) : 0;
}

float MathfExtensions::RoundMinOne(float value) {
  const float rounded = std::nearbyint(value);
  return value < 0 ? std::min(rounded, -1.0f) : std::max(rounded, 1.0f);
}

}  // namespace bw::Core
