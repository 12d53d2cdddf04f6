/*
 * Holds the process-wide log settings and puts the class name before a text when they ask for it.
 */
#include "shell/logging/logger.h"

namespace bw::Core {

LoggerSettings& LoggerSettings::Current() {
  static LoggerSettings settings;
  return settings;
}

void ILogger::Write(LogLevel level, std::string_view text) const {
  if (LoggerSettings::Current().ShowClasses) {
    // The text goes in as an argument, so braces inside it are left alone.
    bw::Log::Write(level, fmt::format("[{}] {}", _className, text));
  } else {
    bw::Log::Write(level, text);
  }
}

}  // namespace bw::Core
