// The engine's log. Any thread may write to it; every line that passes the filter goes to every sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bw {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

// What a caller says of a failure, in place of the log's own line.
using Teller = std::function<void(std::string_view what)>;

// Logs the exception being handled as an exception, or hands its message to `tell`, unless it is a cancellation.
// Call it from a catch block.
void CurrentException(const Teller& tell = {});

// Lines below `level` are dropped.
void SetFilter(LogLevel level);

}  // namespace Log

// Receives the log's lines for as long as it lives, on the thread that wrote them, one line at a time.
class LogSink {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;
  explicit LogSink(Handler handler);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  Handler _handler;
};

// Runs `action` and answers whether it ended well. What it throws goes no further, so that one faulty step does not
// stop those after it: it is logged as an exception, or told by `tell`, for a caller that says more (which step failed,
// or that the failure is no fault of the game). A cancellation ends the step untold.
template <class Action>
bool Guarded(Action&& action, const Log::Teller& tell = {}) {
  try {
    action();
    return true;
  } catch (...) {
    Log::CurrentException(tell);
    return false;
  }
}

}  // namespace bw
