/*
 * Turns numbers into text and fills the placeholders of a pattern. FormatArguments copies plain
 * characters and, at each placeholder, picks an argument; a finite number with a shape goes
 * through ParseShape and Shaped, and anything else uses the text prepared when the argument was
 * made.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace bw {
namespace {

std::string Significant(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Comparing with 0 also catches negative zero, which would otherwise print as "-0".
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

struct NumberShape {
  int wholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
};

// Needs a shape of at least one character. "F2" gives {1, 2, 2}, "D3" gives {3, 0, 0}, and "0.0#"
// gives one whole digit and one to two decimals.
NumberShape ParseShape(std::string_view shape) {
  const auto count = ParseNumber<uint8_t>(shape.substr(1));
  if (shape[0] == 'F' || shape[0] == 'f') return {1, count.value_or(2), count.value_or(2)};
  if (shape[0] == 'D' || shape[0] == 'd') return {count.value_or(1)};
  const auto sides = Split(shape, '.');
  const std::string_view decimals = sides.size() > 1 ? sides[1] : "";
  const auto zeros = [](std::string_view text) { return static_cast<int>(std::ranges::count(text, '0')); };
  return {zeros(sides[0]), zeros(decimals), static_cast<int>(decimals.size())};
}

// Shown halves round away from zero, as people expect of a label.
std::string Shaped(double value, NumberShape shape) {
  const double unit = std::pow(10.0, shape.mostDecimals);
  // Rounding happens before fmt sees the number, because fmt would send an exact half to the even
  // digit: 2.5 without decimals must read "3", not "2".
  const double magnitude = std::round(std::abs(value) * unit) / unit;
  // The width counts the point too: "00.00" needs 2 + 2 + 1 = 5, so 3.5 becomes "03.50".
  const int width = shape.wholeDigits + (shape.mostDecimals > 0 ? shape.mostDecimals + 1 : 0);
  std::string text = fmt::format("{:0{}.{}f}", magnitude, std::max(width, 1), shape.mostDecimals);
  // With "0.##", 1.5 goes from "1.50" to "1.5", and 2 goes from "2.00" to "2.", whose point is
  // then dropped.
  for (int decimals = shape.mostDecimals; decimals > shape.leastDecimals && text.back() == '0'; --decimals) {
    text.pop_back();
  }
  if (text.back() == '.') text.pop_back();
  // The sign depends on the rounded magnitude, so -0.001 with "F2" reads "0.00", not "-0.00".
  return value < 0 && magnitude > 0 ? "-" + text : text;
}

}  // namespace

std::string ToText(float value) { return Significant(value, 7); }
std::string ToText(double value) { return Significant(value, 15); }

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  size_t nextUnnumbered = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool doubledBrace = (c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c != '{' || doubledBrace) {
      result += c;
      i += doubledBrace;
      continue;
    }
    const size_t close = pattern.find('}', i);
    // Without a closing brace the length is huge and substr cuts it to the rest of the pattern;
    // the check below then throws.
    const auto sides = Split(pattern.substr(i + 1, close - i - 1), ':');
    // Numbered placeholders leave the counter alone, so "{1} {}" takes argument 1, then argument
    // 0.
    const auto index = sides[0].empty() ? nextUnnumbered++ : ParseNumber<size_t>(sides[0]);
    if (close == pattern.npos || !index || *index >= arguments.size()) {
      throw std::invalid_argument("Bad placeholder in the text: " + std::string(pattern));
    }
    const FormatArgument& argument = arguments.begin()[*index];
    const bool shaped = sides.size() > 1 && !sides[1].empty() && argument.Number && std::isfinite(*argument.Number);
    result += shaped ? Shaped(*argument.Number, ParseShape(sides[1])) : argument.Text;
    i = close;
  }
  return result;
}

}  // namespace bw
