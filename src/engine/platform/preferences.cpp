/*
 * Reads stored text as an int, trying the exact form first and the lenient JSON reading second.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <limits>

#include "engine/json/serialize.h"

namespace bw {

int IPreferences::GetInt(const std::string& key, int fallback) const {
  const std::optional<std::string> text = Find(key);
  if (!text) return fallback;
  if (const auto whole = ParseNumber<int>(*text)) return *whole;
  const auto number = ParseNumber<double>(*text);
  // NaN parses as a double but has no nearest int, so it gives the fallback as plain words do.
  if (!number || std::isnan(*number)) return fallback;
  const Json value{*text};
  const std::string where = "preferences: " + key;
  return detail::ReadNumber<int>(JsonIn(value, where, JsonIn::Writer::Game), std::numeric_limits<int>::min());
}

}  // namespace bw
