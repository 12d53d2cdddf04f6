// How amounts are rounded and shown to the player.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace bw::Core {

namespace DigitExtensions {

// 999, 1.2K, 12K, 1.2M.
std::string FormatNumber(float number);

template <class Number>
  requires std::integral<Number> || std::same_as<Number, double>
std::string FormatNumber(Number number) {
  return FormatNumber(static_cast<float>(number));
}

// An amount that the screen shows beside its maximum: as two numbers, a bar or a percentage. Both are rounded the one
// way that health is kept whole (halves to even, nothing alive below 1), so that a value at its maximum shows the
// maximum twice and 100%, and no other value does: a value short of it that would round up to it reads one below, and
// one whose text would be the maximum's (1,460 of 1,500 as 1.5K) reads below it in the unit shown (1.4K), as one over
// it reads above it (1,504 as 1.6K) with a percent above 100.
struct OfMaximum {
  OfMaximum(float value, float maximum);

  std::string ValueText() const;
  std::string MaximumText() const { return FormatNumber(Maximum); }
  std::string Text(std::string_view between) const;
  // 1 for a value at its maximum, or for any value of a maximum of nothing.
  float Share() const;
  // 100 only at the maximum (or of a maximum of nothing), 0 only at nothing.
  int Percent() const;

  float Value, Maximum;  // whole, and never below 0
};

}  // namespace DigitExtensions

namespace MathfExtensions {

// Rounds halves to even, but never to zero: a change that is made at all is worth at least one.
float RoundMinOne(float value);

}  // namespace MathfExtensions

}  // namespace bw::Core
