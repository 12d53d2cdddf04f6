// The two cleanings that the analytics server expects of free-form texts.
#pragma once

#include <string>
#include <string_view>

namespace bw::Core::StatisticUtils {

// Every "," becomes ".".
std::string ConvertStringToValidString(std::string value);

// Removes every run of characters other than letters, digits and ".&=_-" that is followed by "/", with the "/".
std::string RemovePunctuationBeforeSlashes(std::string_view text);

}  // namespace bw::Core::StatisticUtils
