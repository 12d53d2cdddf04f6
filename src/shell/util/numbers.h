// How amounts are rounded and shown to the player.
#pragma once

#include <concepts>
#include <string>

namespace bw::Core {

namespace DigitExtensions {

// 999, 1.2K, 12K, 1.2M.
std::string FormatNumber(float number);

template <class Number>
  requires std::integral<Number> || std::same_as<Number, double>
std::string FormatNumber(Number number) {
  return FormatNumber(static_cast<float>(number));
}

}  // namespace DigitExtensions

namespace MathfExtensions {

// Rounds halves to even, but never to zero: a change that is made at all is worth at least one.
float RoundMinOne(float value);

}  // namespace MathfExtensions

}  // namespace bw::Core
