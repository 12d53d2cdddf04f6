// Values as the game's texts and logs show them, and the placeholders that translated texts use.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace bw {

// A float shows seven significant digits at most, so that 0.6f * 100 reads "60".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) { return std::string(text); }
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
  return std::to_string(value);
}
template <NamedEnum E>
std::string ToText(E value) {
  return EnumName(value);
}

struct FormatArgument {
  template <class T>
  FormatArgument(const T& value) : Text(ToText(value)) {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) Number = static_cast<double>(value);
  }
  std::string Text;
  std::optional<double> Number;
};

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills {0}, {1}... A number may ask for a shape: {0:00} and {0:D2} pad with zeros, {0:F2} and {0:0.00} fix the
// decimals, {0:0.##} drops trailing zeros. "{{" and "}}" are braces. A placeholder without an argument throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatArguments(pattern, {FormatArgument(arguments)...});
}

}  // namespace bw
