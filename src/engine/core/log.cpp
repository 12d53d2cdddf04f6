/*
 * Passes each line that reaches the filter's level to the registered sinks, under one lock. The
 * list points at handlers inside the LogSink objects, so each sink registers on construction and
 * must unregister before its handler is destroyed.
 */
#include "engine/core/log.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/async/scope.h"

namespace bw {
namespace {

// Recursive, because a sink may itself have something to log.
std::recursive_mutex sinksMutex;
std::vector<const LogSink::Handler*> sinks;
std::atomic<LogLevel> filter = LogLevel::Info;

}  // namespace

LogSink::LogSink(Handler handler) : _handler(std::move(handler)) {
  std::scoped_lock lock(sinksMutex);
  sinks.push_back(&_handler);
}

LogSink::~LogSink() {
  std::scoped_lock lock(sinksMutex);
  std::erase(sinks, &_handler);
}

void Log::Write(LogLevel level, std::string_view message) {
  if (level < filter) return;
  std::scoped_lock lock(sinksMutex);
  // An index survives a handler that adds a sink and makes the vector reallocate; an iterator
  // would not.
  for (size_t i = 0; i < sinks.size(); ++i) (*sinks[i])(level, message);
}

void Log::CurrentException(const Teller& tell) {
  const auto told = [&](std::string_view what) { tell ? tell(what) : Write(LogLevel::Exception, what); };
  try {
    // Rethrowing sorts the current exception by type; with none being handled, this terminates the
    // program.
    throw;
  } catch (const Cancelled&) {
  } catch (const std::exception& error) {
    told(error.what());
  } catch (...) {
    told("Unknown exception");
  }
}

void Log::SetFilter(LogLevel level) { filter = level; }

}  // namespace bw
