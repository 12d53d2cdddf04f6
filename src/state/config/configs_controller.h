// Reads the configuration, once, during start-up. A soft update or the player's test branch may replace any file.
#pragma once

#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "shell/logging/logger.h"
#include "state/config/system_model.h"

namespace bw::Core {

class ABTestController;
class IResourceManager;

class IConfigsController {
 public:
  virtual ~IConfigsController() = default;

  // Throws before `Initialize`, and is complete after `PrepareConfigs`.
  Core::SystemModel& SystemModel() const { return *_systemModel; }
  bool HasSystemModel() const { return _systemModel != nullptr; }
  void SetSystemModel(Ptr<Core::SystemModel> model) { _systemModel = std::move(model); }

  // Reads "main" and "ab_test", which the test branches are worked out from.
  virtual void Initialize() = 0;
  // Reads every other file. A missing one is logged; a malformed one throws.
  virtual void LoadConfigs() = 0;
  // Links the equipment tables to one another.
  virtual void PrepareConfigs() = 0;

 private:
  Ptr<Core::SystemModel> _systemModel;
};

class ConfigsController : public IConfigsController {
 public:
  void Initialize() override;
  void LoadConfigs() override;
  void PrepareConfigs() override;

 protected:
  // For a program whose root has further members.
  virtual Ptr<Core::SystemModel> CreateRoot() const { return Make<Core::SystemModel>(); }

  Inject<IResourceManager> _resourceManager;

 private:
  struct File {
    std::string Name, Text;
  };
  // The file of that name, or of the nearest shorter one: "shop_b" falls back on "shop".
  std::optional<File> LoadAsset(std::string path) const;

  LazyInject<ABTestController> _abTestController;
  TypedLogger<ConfigsController> _logger;
};

}  // namespace bw::Core
