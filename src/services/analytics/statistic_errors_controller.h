// Turns the errors in the engine's log into analytics records, at most one for each call stack in five seconds, and
// hands exceptions to the crash reporter. Errors of any thread are collected, and reported on the main one.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hooks.h"
#include "services/analytics/first_stage_statistic_controller.h"
#include "shell/logging/logger.h"

namespace bw::Core {

class ICrashlyticsController;

class StatisticErrorsController final : public FirstStageStatisticController,
                                        public IInitializable,
                                        public ITickable,
                                        public IDisposable {
 public:
  static constexpr int RepeatDelaySendErrorSec = 5;

  // Begins to listen to the log.
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // For any thread: notes the caller's stack, and leaves the report to the next frame.
  void Report(LogLevel level, std::string_view condition);
  // For the main thread. Both ignore anything milder than an error.
  void SendErrorEventSync(const std::string& condition, const std::string& stackTrace, LogLevel level);

 private:
  struct CapturedError {
    LogLevel Level;
    std::string Condition;
    std::string StackTrace;
  };

  bool IsRepeat(const std::string& stackTrace);

  Inject<ICrashlyticsController> _crashlyticsController;
  TypedLogger<StatisticErrorsController> _logger;
  std::string _osVersion;
  std::map<std::string, std::int64_t> _errorsStacks;  // when each was last reported

  std::mutex _mutex;
  std::vector<CapturedError> _captured;
  std::optional<LogSink> _sink;
};

}  // namespace bw::Core
