// How services log. One field is all it takes, and any thread may use it:
//
//   TypedLogger<Runner> _logger;
//   _logger.Log("Loaded {0} groups", count);      // [Runner] Loaded 3 groups
#pragma once

#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace bw::Core {

// The same for the whole process; the composition root sets them before anything logs.
struct LoggerSettings {
  static LoggerSettings& Current();

  // When false, only errors are written.
  bool IsLogEnabled = true;
  bool ShowClasses = true;
};

// A text that comes without arguments is written as it stands, braces and all.
class ILogger {
 public:
  void Log(std::string_view text, const auto&... arguments) const { Fill(LogLevel::Info, text, arguments...); }
  void LogWarn(std::string_view text, const auto&... arguments) const { Fill(LogLevel::Warning, text, arguments...); }
  void LogError(std::string_view text, const auto&... arguments) const { Fill(LogLevel::Error, text, arguments...); }
  void LogFatal(std::string_view text, const auto&... arguments) const { LogError(text, arguments...); }

 protected:
  explicit ILogger(std::string_view className) : _className(className) {}

 private:
  void Fill(LogLevel level, std::string_view text, const auto&... arguments) const {
    if constexpr (sizeof...(arguments) == 0) {
      Write(level, text);
    } else {
      Write(level, Format(text, arguments...));
    }
  }
  void Write(LogLevel level, std::string_view text) const;

  std::string_view _className;
};

template <class T>
class TypedLogger final : public ILogger {
 public:
  TypedLogger() : ILogger(TypeName<T>()) {}
};

}  // namespace bw::Core
