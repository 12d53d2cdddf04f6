// Brings the game up, from the first frame to the start scene, in one chain of steps. A step that fails is logged and
// ends the chain, with the loader still showing; only the store and the language update may fail harmlessly.
#pragma once

#include "engine/async/task.h"
#include "engine/core/hooks.h"
#include "engine/core/inject.h"
#include "shell/logging/logger.h"

namespace bw {
// Declared here and included only in runner.cpp, so a change in one of these classes does not
// recompile the users of this header.
class IDevice;
class IPreferences;
class Lifecycle;
class StartUpFault;
}  // namespace bw
namespace bw::Game {
class EnergyController;
}

namespace bw::Core {

class ActionService;
class DebugConsole;
class IConfigsController;
class IConfigurator;
class ICrashlyticsController;
class IExpansionController;
class IExternalController;
class IPurchaseService;
class IResourceManager;
class ISceneFlowManager;
class IServerController;
class ISoftUpdateController;
class IStatisticController;
class IUserController;
class LocaleController;
class StatisticCapabilitiesController;
class StatisticGDPRController;
class StatisticLoadingController;

// Scoped makes the object usable as the owner of its subscriptions and as the Scope that
// LoadStartResources asks for.
class Runner final : public Scoped {
 public:
  Runner();

 private:
  // Holds the one try block around the chain, and so is the place where a failed step is logged
  // and reported to the soft update controller.
  Task<> Start();
  Task<> InitCoreSystemsAsync();

  Task<> StartServices();
  // The stored key is what keeps the event from being sent twice; renaming the key would send it
  // again.
  void TrySendGdprReport();
  Task<> LoadResources();
  Task<> LoadStateAndConfiguration();
  Task<> ConnectToStore();
  Task<> PreparePlayer();
  Task<> CheckLanguage();
  // Plain void, unlike its neighbours: both rounds of events go out without waiting for a frame
  // between them.
  void InitControllers();
  Task<> EnterStartScene();

  // Subscribed in the constructor, so these two can be called while the chain is still running.
  void OnFocusChanged(bool hasFocus);
  void OnPauseChanged(bool paused);

  Inject<Lifecycle> _lifecycle;
  Inject<StartUpFault> _startUpFault;
  Inject<IDevice> _device;
  Inject<IPreferences> _preferences;
  Inject<LocaleController> _localeController;
  Inject<IResourceManager> _resourceManager;
  Inject<IConfigurator> _configurator;
  Inject<IConfigsController> _configsController;
  Inject<IUserController> _userController;
  Inject<ISceneFlowManager> _sceneFlowManager;
  Inject<IServerController> _serverController;
  Inject<ISoftUpdateController> _softUpdateController;
  Inject<IExpansionController> _expansionController;
  Inject<IStatisticController> _statisticController;
  Inject<StatisticGDPRController> _statisticGdprController;
  Inject<StatisticLoadingController> _statisticLoadingController;
  Inject<StatisticCapabilitiesController> _capabilitiesController;
  Inject<IPurchaseService> _purchaseService;
  Inject<ICrashlyticsController> _crashlyticsController;
  Inject<IExternalController> _externalController;
  Inject<ActionService> _actionService;
  Inject<Game::EnergyController> _energyController;
  // The only lazy one. Start tests it before use, as the game has to run without a console.
  LazyInject<DebugConsole> _debugConsole;
  TypedLogger<Runner> _logger;
};

}  // namespace bw::Core
