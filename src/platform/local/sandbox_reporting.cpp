/*
 * Turns reporting calls into log lines, each prefixed with the SDK it came from. Answers come
 * later, as events for attribution and as finished tasks for the others. The public fields decide
 * how those answers turn out.
 */
#include "platform/local/sandbox_reporting.h"

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "platform/local/bounded_log.h"

namespace bw {
namespace {

constexpr int NetworkFailureStatus = 40;

// Takes the event's name by value and appends to it: "win" with parameters a and b becomes "win
// a=... b=...", in the container's order.
std::string Describe(std::string event, const EventParameters& parameters) {
  for (const auto& [name, value] : parameters)
    event += Format(" {0}={1}", name, std::visit([](const auto& held) { return ToText(held); }, value));
  return event;
}

}  // namespace

void SandboxAttribution::Start() {
  // The id is empty here unless it was set before Start.
  _log->Write("attribution: session of " + _customerId);
  After(*this, 0, [this] { ConversionDataSuccess(ConversionData); });
}

void SandboxAttribution::SendEvent(std::string eventType, std::optional<std::string> data, int id) {
  if (!CannotSend) _log->Write(Format("attribution: {0} {1}", eventType, data.value_or("")));
  // CannotSend is copied at the call, so the answer agrees with whether the line was logged, even
  // if the field changes meanwhile.
  After(*this, 0, [this, id, failed = CannotSend] {
    failed ? EventFailed(id, NetworkFailureStatus, "The sandbox was told to fail") : EventSent(id);
  });
}

Task<> SandboxAppEvents::Initialize() {
  co_await NextFrame();
  // Read after the wait, and decided anew by each call.
  _isInitialized = !CannotInitialize;
}

void SandboxAppEvents::LogAppEvent(const std::string& name, const EventParameters& parameters) {
  _log->Write("app events: " + Describe(name, parameters));
}

Task<DependencyStatus> SandboxAnalytics::CheckAndFixDependencies() {
  co_await NextFrame();
  co_return Dependencies;
}

void SandboxAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  _log->Write("analytics: " + Describe(name, parameters));
}

Task<DependencyStatus> SandboxCrashReports::CheckAndFixDependencies() {
  co_await NextFrame();
  co_return Dependencies;
}

void SandboxCrashReports::Log(const std::string& message) { _log->Write("crash reports: " + message); }

}  // namespace bw
