// The outside services that the game reports to: attribution, app events, analytics and crash reports. Every answer
// comes on the main thread and in a later frame.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/events/event.h"

namespace bw {

struct EventParameter {
  std::string Name;
  std::variant<int, double, std::string> Value;
};
using EventParameters = std::vector<EventParameter>;

// Tells which campaign brought the player.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual void Init(std::string devKey) = 0;
  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void SetCustomerUserID(std::string id) = 0;
  virtual void WaitForCustomerUserId(bool wait) = 0;
  virtual void SetCustomerUserAndLogSession(std::string id) = 0;
  virtual void Start() = 0;
  // The data is JSON text. The id comes back with EventSent or EventFailed.
  virtual void SendEvent(std::string eventType, std::optional<std::string> data, int id) = 0;

  Event<const std::string&> ConversionDataSuccess;  // JSON text
  Event<const std::string&> ConversionDataFail;
  Event<const std::string&> AppOpenAttribution;
  Event<const std::string&> AttributionFailure;
  Event<int> EventSent;
  Event<int, int, const std::string&> EventFailed;  // the id, a status and the cause
};

class IAppEventsSdk {
 public:
  virtual ~IAppEventsSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Ends when initialisation does, well or badly.
  virtual Task<> Initialize() = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
};

BW_ENUM(DependencyStatus, Available, Unavailable);

class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class ICrashReportsSdk {
 public:
  virtual ~ICrashReportsSdk() = default;

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual void CreateDefaultApp() = 0;
  virtual void ReportUncaughtExceptionsAsFatal(bool asFatal) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::string& message) = 0;
};

}  // namespace bw
