// Small operations on text. Letter case means ASCII letters; numbers are read as in the C locale.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

std::string_view Trim(std::string_view text);
// Always gives at least one piece; the pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// At most `bytes` of the start of a text, cut where a character begins, for a log line about outside data; a longer
// text ends in "…" and its whole length.
std::string Excerpt(std::string_view text, std::size_t bytes = 200);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text, white space around it aside, as a number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace bw
