/*
 * Runs start-up as a chain of coroutines and then passes on focus and pause changes. The
 * constructor subscribes and calls Start, which waits one frame and awaits InitCoreSystemsAsync,
 * where each step builds on the ones before it. An exception that a step lets through skips the
 * remaining steps and is handled in Start. LifecycleEvents tells the controllers how far start-up
 * has come: state loaded, init, after init and GDPR.
 */
#include "shell/startup/runner.h"

#include "devtools/console/debug_console.h"
#include "economy/energy/energy_controller.h"
#include "engine/app/start_up_fault.h"
#include "engine/async/wait.h"
#include "engine/platform/device.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "net/packs/expansion_controller.h"
#include "net/soft_update/soft_update_controller.h"
#include "net/time/server_controller.h"
#include "services/analytics/statistic_controller.h"
#include "services/analytics/statistic_gdpr_controller.h"
#include "services/analytics/statistic_producers.h"
#include "services/bridges/crashlytics_controller.h"
#include "services/bridges/external_controller.h"
#include "services/purchases/iap_skus_model.h"
#include "services/purchases/purchase_service.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow.h"
#include "shell/startup/base_controller.h"
#include "shell/startup/start_resources.h"
#include "shell/version_origin.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/locale/locale_controller.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/loader/loader_window.h"

namespace bw::Core {
namespace {

constexpr int TargetFrameRate = 60;
// Where the loader's bar stands while the start scene is prepared.
constexpr float SceneProgress = 0.8f;

// The lower the density, the larger the console. The bounds belong to the upper band: 160 dpi
// gives 1.5, 200 gives 1 and 300 gives 0.9.
float ConsoleScale(float dpi) { return dpi < 200 ? 1.5f : dpi < 300 ? 1 : 0.9f; }

}  // namespace

// Nobody awaits the task that Start returns, so a failure of the steps has to be caught inside
// Start and cannot reach a caller.
Runner::Runner() {
  _lifecycle->FocusChanged.Subscribe(*this, &Runner::OnFocusChanged);
  _lifecycle->PauseChanged.Subscribe(*this, &Runner::OnPauseChanged);
  Start();
}

Task<> Runner::Start() {
  // By the first frame the container is built, and the controllers are listening.
  co_await NextFrame();
  _device->SetTargetFrameRate(TargetFrameRate);
  if (_debugConsole) _debugConsole->SetScale(ConsoleScale(Screen::Dpi()));
  try {
    // Faults that were guarded while the container was being filled, such as damaged templates,
    // surface here. Thrown inside the try, they take the same path as a step that fails.
    _startUpFault->ThrowIfAny();
    co_await InitCoreSystemsAsync();
  } catch (const std::exception& error) {
    _logger.LogError("Start-up failed: {0}", error.what());
    // Too much is made by now to start again here; the next start is on the built-in content.
    Guarded([&] { _softUpdateController->StartFailed(error.what()); });
  }
}

// The order carries dependencies: the loader must exist before resources move its bar, the
// configuration holds the store's product list, and the player is updated from the configuration
// before the controllers are initialised.
Task<> Runner::InitCoreSystemsAsync() {
  co_await StartServices();
  co_await LoadResources();
  co_await LoadStateAndConfiguration();
  co_await ConnectToStore();
  co_await PreparePlayer();
  InitControllers();
  co_await EnterStartScene();
}

Task<> Runner::StartServices() {
  co_await _crashlyticsController->Init();
  _serverController->ApplicationStart();
  TrySendGdprReport();
  co_await _localeController->Init();
  co_await _softUpdateController->InitAsync(_serverController->CheckInternet());
  // These two may run side by side, but both must finish: LoadResources takes the loader from one
  // and loads its groups through the other.
  co_await WhenAll({_sceneFlowManager->InitAsync(), _resourceManager->InitAsync()});
  co_await _expansionController->Initialize();
}

// Once for each installation.
void Runner::TrySendGdprReport() {
  if (_preferences->HasKey(UserData::AlreadySendEnterPoint)) return;
  _statisticGdprController->SendGdprEvent("gdpr", "enterPoint", VersionOrigin::GetIntAppVersion());
  _preferences->SetInt(UserData::AlreadySendEnterPoint, 1);
  // A full disk is no reason not to play.
  Guarded([this] { _preferences->Save(); });
}

Task<> Runner::LoadResources() {
  _logger.Log("Start loading resources");
  // Not a coroutine itself: it hands the task on, and InitCoreSystemsAsync awaits it.
  return LoadStartResources(*this, *_resourceManager, _sceneFlowManager->GetLoader());
}

// The test branches come from the save, and decide which overlay and configuration files are read.
Task<> Runner::LoadStateAndConfiguration() {
  co_await _configurator->Init();
  _configsController->Initialize();
  _userController->Init();
  _serverController->Init();
  // Receivers run after the user's and the server's Init, but before FillState and before the
  // configs are loaded, so they cannot count on either.
  LifecycleEvents::OnStateLoaded();
  _userController->FillState();
  _configsController->LoadConfigs();
  _configsController->PrepareConfigs();
}

Task<> Runner::ConnectToStore() {
  try {
    // The products come from the system model, which is why this step follows the loading of
    // configs. A failure is logged and swallowed here, and start-up goes on without the store.
    co_await _purchaseService->Initialize(_configsController->SystemModel().IAPSkusModel->Products);
    _logger.Log("Purchase service connected to store.");
  } catch (const std::exception& error) {
    _logger.LogError("Failed to connect to store: {0}", error.what());
  }
}

Task<> Runner::PreparePlayer() {
  _statisticController->Init();
  _capabilitiesController->SendCapabilities();
  _userController->ValidateState();
  co_await _localeController->SetStartCurrentLanguage();
  _expansionController->LoadAllExpansionLoaders();
  _statisticGdprController->SendInstallOrEnter();

  _logger.Log("Before check language");
  co_await CheckLanguage();
  _logger.Log("Pre update state");
  _userController->User().Update(_configsController->SystemModel());
  _logger.Log("Post update state");
}

// A new installation has nothing to bring up to date. Otherwise the version in the save is
// compared with the running one: 41 saved and 42 running calls AfterGameUpdate, while equal
// versions do nothing. CheckState stands outside the try, so an exception from it ends start-up.
Task<> Runner::CheckLanguage() {
  _localeController->CheckState();
  try {
    if (_statisticController->IsInstall()) {
      _logger.Log("Locale: game is installed");
    } else if (_userController->User().LanguagesData->LocaleVersion != VersionOrigin::GetIntAppVersion()) {
      _logger.Log("Locale: after update game");
      co_await _localeController->AfterGameUpdate();
    }
  } catch (const std::exception&) {
    _logger.LogError("Update locale error");
  }
}

// Two separate rounds, so that a receiver of the second can build on what others did in the first.
void Runner::InitControllers() {
  _logger.Log("On Init");
  LifecycleEvents::OnInit();
  _logger.Log("On After Init");
  LifecycleEvents::OnAfterInit();
}

Task<> Runner::EnterStartScene() {
  _sceneFlowManager->GetLoader().SetProgress(SceneProgress);
  _logger.Log("PrepareStartSceneAsync");
  co_await _sceneFlowManager->PrepareStartSceneAsync();
  co_await _sceneFlowManager->TryShowGDPRAsync();

  _sceneFlowManager->GetLoader().SetProgress(1);
  // Sent only once TryShowGDPRAsync has finished, and before the start scene is shown.
  LifecycleEvents::OnGdpr();
  _externalController->SendGDPR();
  _sceneFlowManager->ShowStartScene();
  _statisticLoadingController->SendLoadingEventByMode("showWorld");
}

// Losing focus sets the block and regaining it lifts the block, hence the negation. Both
// controllers are tested because the event may come when they are not available.
void Runner::OnFocusChanged(bool hasFocus) {
  if (_actionService) _actionService->SetBlockByFocus(!hasFocus);
  if (_energyController) _energyController->FocusChanged(hasFocus);
}

// Only energy is told here; CoreApplication does the saving on pause.
void Runner::OnPauseChanged(bool paused) {
  if (_energyController) _energyController->PauseChanged(paused);
}

}  // namespace bw::Core
