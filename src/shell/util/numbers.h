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
// maximum twice and 100%, and no other value does. Where the two would read alike, both are written with more digits,
// as few as tell them apart and at most every digit (1,460 of 1,500 reads 1.46K / 1.5K, 11,998 of 11,999 reads
// 11,998 / 11,999), so that neither number reads further from its own amount than the rounding of what it shows.
struct OfMaximum {
  OfMaximum(float value, float maximum);

  std::string ValueText() const { return Texts().Value; }
  std::string MaximumText() const { return Texts().Maximum; }
  std::string Text(std::string_view between) const;
  // 1 for a value at its maximum, or for any value of a maximum of nothing.
  float Share() const;
  // 100 only at the maximum (or of a maximum of nothing), 0 only at nothing.
  int Percent() const;

  float Value, Maximum;  // whole, and never below 0

 private:
  struct Shown {
    std::string Value, Maximum;
  };
  Shown Texts() const;
};

}  // namespace DigitExtensions

namespace MathfExtensions {

// Rounds halves to even, but never to zero: a change that is made at all is worth at least one.
float RoundMinOne(float value);

}  // namespace MathfExtensions

}  // namespace bw::Core
