// Keeps the log's errors and its last few lines, from whichever thread they come.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/console_log.h"

namespace bw::drive {

class LogRecord {
 public:
  std::vector<std::string> TakeErrors() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_errors, {});
  }

  std::string Tail() const {
    const std::scoped_lock lock(_mutex);
    std::string tail;
    for (const std::string& line : _tail) tail += "  " + line;
    return tail;
  }

 private:
  static constexpr size_t TailLines = 15;

  void Add(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    if (level >= LogLevel::Error) _errors.emplace_back(message);
    _tail.push_back(LogLine(level, message));
    if (_tail.size() > TailLines) _tail.pop_front();
  }

  mutable std::mutex _mutex;
  std::vector<std::string> _errors;
  std::deque<std::string> _tail;
  LogSink _sink{[this](LogLevel level, std::string_view message) { Add(level, message); }};
};

}  // namespace bw::drive
