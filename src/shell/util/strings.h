// The game's own operations on text, beyond those of the engine.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace bw::Core {

namespace StringExtensions {

std::string ToUpperFirstLetter(std::string_view text);
inline bool IsNullOrWhitespace(std::string_view text) { return Trim(text).empty(); }
// The name that a missing variant falls back to: "shop_b" gives "shop". Every occurrence of the last part goes.
std::string WithoutLastSuffix(std::string_view name);

}  // namespace StringExtensions

namespace MD5 {

// The digest of exactly these bytes, as 32 lower-case digits.
std::string Digest(std::string_view bytes);
// The digest that the analytics server expects: of the text as ASCII, in upper-case digits.
std::string CreateMD5(std::string_view input);

}  // namespace MD5

namespace RequestsUtility {

// "key=value&key=value" in the order of the map, with nothing escaped.
template <class Map>
std::string BeautifyDictionary(const Map& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += Format("{0}{1}={2}", text.empty() ? "" : "&", key, value);
  return text;
}

}  // namespace RequestsUtility

}  // namespace bw::Core
