// Brings the simulator up: the steps of the game's start-up that a fight needs, and none that reach a server or the
// save.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "shell/logging/logger.h"

namespace bw::Core {

class IConfigsController;
class IConfigurator;
class IExpansionController;
class IResourceManager;
class ISceneFlowManager;
class IUserController;
class LocaleController;

struct SimulatorSettings {
  // Of the one test battle to run; empty for all.
  std::string EnemyId;
  float GameSpeed = 10;
};

class BattleRunner final : public Scoped {
 public:
  // The player record has been read; the configuration has too. The game's controllers hear of neither.
  static inline Event<> OnStateLoaded, OnInit;

  explicit BattleRunner(SimulatorSettings settings) : _settings(std::move(settings)) { Start(); }

  const std::string& EnemyId() const { return _settings.EnemyId; }

 private:
  Task<> Start();
  Task<> InitCoreSystemsAsync();
  Task<> LoadStateAndConfiguration();

  SimulatorSettings _settings;
  Inject<LocaleController> _localeController;
  Inject<IResourceManager> _resourceManager;
  Inject<IExpansionController> _expansionController;
  Inject<IConfigurator> _configurator;
  Inject<IConfigsController> _configsController;
  Inject<IUserController> _userController;
  Inject<ISceneFlowManager> _sceneFlowManager;
  TypedLogger<BattleRunner> _logger;
};

}  // namespace bw::Core
