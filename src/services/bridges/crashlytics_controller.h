// The bridge to the crash reporter. It tells the reporter who plays which version, and passes on what it is given.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "shell/startup/base_controller.h"

namespace bw {
class ICrashReportsSdk;
}

namespace bw::Core {

class IUserController;

class ICrashlyticsController {
 public:
  virtual ~ICrashlyticsController() = default;

  virtual Task<> Init() = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::string& message) = 0;
};

class CrashlyticsController final : public BaseController, public ICrashlyticsController {
 public:
  Task<> Init() override;
  void OnInit() override;

  void SetUserId(const std::string& userId) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void Log(const std::string& message) override;
  void LogException(const std::string& message) override;

 private:
  Inject<ICrashReportsSdk> _sdk;
  Inject<IUserController> _userController;
  TypedLogger<CrashlyticsController> _logger;
};

}  // namespace bw::Core
