#include "services/analytics/statistic_utils.h"

#include <algorithm>

namespace bw::Core::StatisticUtils {
namespace {

bool IsPlain(char c) {
  const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return isAlphanumeric || c == '.' || c == '&' || c == '=' || c == '_' || c == '-';
}

}  // namespace

std::string ConvertStringToValidString(std::string value) {
  std::ranges::replace(value, ',', '.');
  return value;
}

// A slash is punctuation too, so each run loses everything up to its last slash, unless that slash opens the run.
std::string RemovePunctuationBeforeSlashes(std::string_view text) {
  std::string cleaned;
  for (auto at = text.begin(); at != text.end();) {
    const auto runBegin = std::find_if_not(at, text.end(), IsPlain);
    const auto runEnd = std::find_if(runBegin, text.end(), IsPlain);
    const std::string_view run(runBegin, runEnd);
    const std::size_t lastSlash = run.rfind('/');
    cleaned.append(at, runBegin);
    cleaned += lastSlash == std::string_view::npos || lastSlash == 0 ? run : run.substr(lastSlash + 1);
    at = runEnd;
  }
  return cleaned;
}

}  // namespace bw::Core::StatisticUtils
