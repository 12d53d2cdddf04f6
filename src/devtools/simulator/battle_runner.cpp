/*
 * Runs the simulator's start-up as one chain of coroutines, from the constructor's call of Start
 * to the showing of the first scene. Each step is awaited before the next that builds on it, and
 * an exception from any awaited step ends the chain in Start, where it is logged.
 */
#include "devtools/simulator/battle_runner.h"

#include "engine/app/start_up_fault.h"
#include "engine/async/loop.h"
#include "engine/async/wait.h"
#include "engine/platform/device.h"
#include "net/packs/expansion_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/startup/start_resources.h"
#include "state/config/configs_controller.h"
#include "state/config/configurator.h"
#include "state/locale/locale_controller.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/loader/loader_window.h"

namespace bw::Core {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float SceneProgress = 0.8f;

}  // namespace

Task<> BattleRunner::Start() {
  // Start is called from the constructor; the wait lets construction finish before services are
  // resolved and used.
  co_await NextFrame();
  Resolve<IDevice>().SetTargetFrameRate(TargetFrameRate);
  Time::SetScale(_settings.GameSpeed);
  try {
    // Thrown inside the try, so that an earlier fault is logged like a failure of the steps below.
    Resolve<StartUpFault>().ThrowIfAny();
    co_await InitCoreSystemsAsync();
  } catch (const std::exception& error) {
    _logger.LogError("Start-up failed: {0}", error.what());
  }
}

Task<> BattleRunner::InitCoreSystemsAsync() {
  co_await _localeController->Init();
  co_await WhenAll({_sceneFlowManager->InitAsync(), _resourceManager->InitAsync()});
  // Asked for only once the scene flow has been initialised.
  const Ref<UI::LoaderWindow> loader = _sceneFlowManager->GetLoader();
  co_await _expansionController->Initialize();
  _logger.Log("Start loading resources");
  co_await LoadStartResources(*this, *_resourceManager, loader);
  co_await LoadStateAndConfiguration();
  co_await _localeController->SetStartCurrentLanguage();
  _expansionController->LoadAllExpansionLoaders();
  OnInit();

  // The bar stands at 0.8 while the scene is prepared, which leaves the last fifth for that step.
  loader->SetProgress(SceneProgress);
  co_await _sceneFlowManager->PrepareStartSceneAsync();
  loader->SetProgress(1);
  _sceneFlowManager->ShowStartScene();
}

Task<> BattleRunner::LoadStateAndConfiguration() {
  co_await _configurator->Init();
  _configsController->Initialize();
  _userController->Init();
  // Raised between Init and FillState, so listeners run before the state is filled and before the
  // configs are loaded.
  OnStateLoaded();
  _userController->FillState();
  _configsController->LoadConfigs();
  _configsController->PrepareConfigs();
}

}  // namespace bw::Core
