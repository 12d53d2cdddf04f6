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

// Logs the exception being handled, unless it is a cancellation. Call it from a catch block.
void CurrentException();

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

// Runs `action` and logs what it throws, so that one faulty callback does not stop the others.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace bw
