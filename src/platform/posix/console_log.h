// Prints the log to the standard error stream for as long as it lives.
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdio>

#include "engine/core/log.h"

namespace bw {

// One line of the log as it is shown to a person.
inline std::string LogLine(LogLevel level, std::string_view message) {
  constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
  return fmt::format("{}{}\n", Prefixes.at(static_cast<size_t>(level)), message);
}

class ConsoleLog {
  LogSink _sink{[](LogLevel level, std::string_view message) { std::fputs(LogLine(level, message).c_str(), stderr); }};
};

}  // namespace bw
