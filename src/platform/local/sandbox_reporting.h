// The reporting SDKs without their services: whatever they are told goes into a local log and no further. They
// answer in a later frame, and their public fields let a test make them fail.
#pragma once

#include "engine/core/inject.h"
#include "engine/sdk/reporting_sdks.h"

namespace bw {

class BoundedLog;

// The customer id must come before Start, which writes it to the log; setting it logs nothing by
// itself.
class SandboxAttribution final : public IAttributionSdk, public Scoped {
 public:
  // Handed over as it stands when Start's answer is due, so a change made before then still
  // counts.
  std::string ConversionData = R"({"af_status":"Organic","af_message":"organic install"})";
  // Touches SendEvent alone: the event is not logged, and EventFailed comes back with the caller's
  // id.
  bool CannotSend = false;

  void Init(std::string) override {}
  void SetIsDebug(bool) override {}
  void SetCustomerUserID(std::string id) override { _customerId = std::move(id); }
  void WaitForCustomerUserId(bool) override {}
  void SetCustomerUserAndLogSession(std::string id) override { SetCustomerUserID(std::move(id)); }
  void Start() override;
  void SendEvent(std::string eventType, std::optional<std::string> data, int id) override;

 private:
  Inject<BoundedLog> _log;
  std::string _customerId;
};

// Events are logged whether or not Initialize has run or succeeded.
class SandboxAppEvents final : public IAppEventsSdk, public Scoped {
 public:
  // The task of Initialize carries no error, so a failure shows only in IsInitialized staying
  // false.
  bool CannotInitialize = false;

  bool IsInitialized() const override { return _isInitialized; }
  Task<> Initialize() override;
  void ActivateApp() override { LogAppEvent("activate_app", {}); }
  void LogAppEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  Inject<BoundedLog> _log;
  bool _isInitialized = false;
};

class SandboxAnalytics final : public IAnalyticsSdk, public Scoped {
 public:
  // The answer to the dependency check and nothing more: LogEvent does not consult it.
  DependencyStatus Dependencies = DependencyStatus::Available;

  Task<DependencyStatus> CheckAndFixDependencies() override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  Inject<BoundedLog> _log;
};

// What the setters and LogException are told goes through Log, so it shares one prefix: key
// "level" with value "3" is written as "crash reports: level=3". No user or key is kept, so later
// entries do not repeat them.
class SandboxCrashReports final : public ICrashReportsSdk, public Scoped {
 public:
  DependencyStatus Dependencies = DependencyStatus::Available;

  Task<DependencyStatus> CheckAndFixDependencies() override;
  void CreateDefaultApp() override {}
  void ReportUncaughtExceptionsAsFatal(bool) override {}
  void SetUserId(const std::string& userId) override { Log("user " + userId); }
  void SetCustomKey(const std::string& key, const std::string& value) override { Log(key + "=" + value); }
  void Log(const std::string& message) override;
  void LogException(const std::string& message) override { Log("exception " + message); }

 private:
  Inject<BoundedLog> _log;
};

}  // namespace bw
