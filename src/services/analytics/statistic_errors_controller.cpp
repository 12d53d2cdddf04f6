/*
 * Gathers error lines from the log on whichever thread logs them and turns them into analytics
 * records later. Report stores the text and call stack in `_captured` under `_mutex`; Tick empties
 * that list and passes each entry to SendErrorEventSync, which filters repeats, fills the pooled
 * record and sends it. The thread-local `isReporting` keeps lines logged during that work from
 * coming back through Report.
 */
#include "services/analytics/statistic_errors_controller.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>

#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_events_pool.h"
#include "services/analytics/statistic_utils.h"
#include "services/bridges/crashlytics_controller.h"

namespace bw::Core {
namespace {

constexpr std::size_t MaxStackLength = 500;
constexpr int MaxFrames = 32;

// Set while this thread reports, so that the lines which a report logs are not reported in turn.
thread_local bool isReporting = false;

// Each frame as an offset into the module named before it; these are the same at every start.
std::string CurrentCallStack() {
  std::array<void*, MaxFrames> frames;
  const int count = backtrace(frames.data(), MaxFrames);
  std::string stack;
  void* base = nullptr;
  for (void* frame : std::span(frames).first(count)) {
    Dl_info module;
    if (!dladdr(frame, &module)) continue;
    // The module's name is written when the base differs from the previous frame's, so two frames
    // in one library at 0x1a2c and 0x2b1c give "libx.so: 1a2c 2b1c ".
    if (std::exchange(base, module.dli_fbase) != module.dli_fbase)
      stack += std::filesystem::path(module.dli_fname).filename().string() + ": ";
    stack += fmt::format("{:x} ", static_cast<char*>(frame) - static_cast<char*>(base));
  }
  return stack;
}

std::string PrepareStackTrace(const std::string& stackTrace) {
  std::string stack = StatisticUtils::RemovePunctuationBeforeSlashes(stackTrace);
  if (stack.empty()) stack = "Empty error stack! Environment = " + CurrentCallStack();
  // The single characters go first, because the longer patterns match what they leave: " [0x00] in
  // <00>:0 " shrinks to " x in : " and is then removed whole. The cut to length comes last, so
  // noise takes up none of it.
  for (const char* noise : {"0", "<", ">", "[", "]", " x in : ", " (at :)"}) stack = ReplaceAll(stack, noise, "");
  return stack.substr(0, MaxStackLength);
}

}  // namespace

void StatisticErrorsController::Initialize() {
  _osVersion = Resolve<IDevice>().Facts().OperatingSystem;
  _sink.emplace([this](LogLevel level, std::string_view message) { Report(level, message); });
}

void StatisticErrorsController::Report(LogLevel level, std::string_view condition) {
  if (level < LogLevel::Error || isReporting) return;
  CapturedError error{level, std::string(condition), CurrentCallStack()};
  const std::scoped_lock lock(_mutex);
  _captured.push_back(std::move(error));
}

void StatisticErrorsController::Tick() {
  std::vector<CapturedError> errors;
  {
    // Swapped out under the lock and sent outside it, so threads that log errors do not wait for
    // the sending.
    const std::scoped_lock lock(_mutex);
    errors.swap(_captured);
  }
  for (const CapturedError& error : errors) SendErrorEventSync(error.Condition, error.StackTrace, error.Level);
}

void StatisticErrorsController::Dispose() {
  // The sink's callback holds `this`, so it goes first; Tick then sends what was already
  // collected.
  _sink.reset();
  Tick();
}

void StatisticErrorsController::SendErrorEventSync(const std::string& condition, const std::string& stackTrace,
                                                   LogLevel level) {
  if (level < LogLevel::Error) return;
  isReporting = true;
  const Finally done([] { isReporting = false; });
  // A failure here is logged under the same guard, or each report would breed the next.
  Guarded([&] {
    const IncrementalData data = IncrementEvent();
    _logger.LogError("Capture error! message = \n{0}\nstack = \n{1}", condition, stackTrace);
    if (!IsRepeat(stackTrace)) {
      auto& record = _statisticEventsPool->GetEventByType<StatisticEventError>();
      record.error_condition = StatisticUtils::ConvertStringToValidString(condition);
      record.error_stack = PrepareStackTrace(stackTrace);
      record.os_version = _osVersion;
      Send(record, data);
    }
    // Outside the repeat check, so an exception reaches the crash reporter even when its record is
    // held back.
    if (level == LogLevel::Exception) _crashlyticsController->LogException(condition);
  });
}

bool StatisticErrorsController::IsRepeat(const std::string& stackTrace) {
  const std::int64_t now = _statisticDataAccess->GetLocalTime();
  const auto [last, isNew] = _errorsStacks.try_emplace(stackTrace, now);
  // With a last report at 100, the same stack at 105 is a repeat and at 106 is sent. A repeat
  // leaves the stored time alone, so a steady stream of one error is still reported now and then.
  if (!isNew && now <= last->second + RepeatDelaySendErrorSec) return true;
  last->second = now;
  return false;
}

}  // namespace bw::Core
