#include "shell/util/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "state/locale/localization.h"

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

// How FormatNumber writes an amount: in which unit, to which step, and whether it cuts down to the step or rounds to
// the nearest.
struct Precision {
  double Unit, Step;
  bool CutsDown;
  const char* Suffix;
};

Precision PrecisionOf(double amount) {
  if (amount < Thousand) return {1, 1, false, ""};
  if (amount < TenThousand) return {Thousand, Thousand / 10, false, "K"};
  if (amount < Million) return {Thousand, Thousand, true, "K"};
  return {Million, Million / 10, false, "M"};
}

// Every digit, with the thousands set apart as the player's language writes them: 12,345 in English, 12.345 in
// Portuguese. A comma where no texts are loaded yet.
std::string Grouped(double amount) {
  const std::string separator = Core::TryLocalize("number_thousands_separator").value_or(",");
  std::string digits = Whole(amount);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
  return digits;
}

// The step of the last digit when the amount has `finer` more digits than FormatNumber gives it.
double StepWith(double amount, int finer) { return PrecisionOf(amount).Step / std::pow(10, finer); }

// The amount with `finer` more digits than FormatNumber gives it, rounded as that unit is, and without the zeros that
// end a fraction (1.5K, not 1.50K).
std::string WithMoreDigits(double amount, int finer) {
  const Precision precision = PrecisionOf(amount);
  const double step = StepWith(amount, finer);
  const double steps = precision.CutsDown ? std::floor(amount / step) : std::nearbyint(amount / step);
  const int decimals = static_cast<int>(std::lround(std::log10(precision.Unit / step)));
  std::string text = fmt::format("{:.{}f}", steps * step / precision.Unit, decimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + precision.Suffix;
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

// Each unit rounds the same way at every precision, and a higher unit never reads below a lower one, so the first
// precision at which the two texts differ has the value read on its own side of the maximum. Two whole amounts differ
// in every digit, and once one of them needs every digit both get them (9,999 / 10,000 rather than 9,999 / 10K).
DigitExtensions::OfMaximum::Shown DigitExtensions::OfMaximum::Texts() const {
  Shown shown{FormatNumber(Value), FormatNumber(Maximum)};
  for (int finer = 1; Value != Maximum && shown.Value == shown.Maximum; ++finer) {
    if (StepWith(Value, finer) <= 1 || StepWith(Maximum, finer) <= 1) return {Grouped(Value), Grouped(Maximum)};
    shown = {WithMoreDigits(Value, finer), WithMoreDigits(Maximum, finer)};
  }
  return shown;
}

std::string DigitExtensions::OfMaximum::Text(std::string_view between) const {
  const Shown shown = Texts();
  return shown.Value + std::string(between) + shown.Maximum;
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
