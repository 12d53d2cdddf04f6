/*
 * Changes scenes in two stages. StartLoadingAsync brings up the loader and fetches assets behind
 * it, then ShowAsync takes down the old view and creates the new one. The new view calls
 * EndLoadAsync once it is built, and that hides the loader and raises LoaderHidden. InitAsync has
 * to run first, since it makes the loader and the parent node that the other steps use. The first
 * scene skips the loading stage: PrepareStartSceneAsync loads its assets and ShowStartScene goes
 * straight to ShowAsync.
 */
#include "shell/scenes/scene_flow_manager.h"

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "services/analytics/statistic_producers.h"
#include "services/consent/gdpr_controller.h"
#include "shell/factories/factories.h"
#include "shell/scenes/start_level_controller.h"
#include "shell/util/event_aggregator.h"
#include "shell/version_origin.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/loader/loader_window.h"
#include "ui/views/view_manager.h"

namespace bw::Core {

SceneFlowManager::SceneFlowManager(Node& loadingCanvas) : _loadingCanvas(loadingCanvas) {}

Task<> SceneFlowManager::InitAsync() {
  _scenesParent = Stage::Root().AddChild("Scenes");
  _loader = co_await _factoryService->CreateNotPreloaded<UI::LoaderWindow>("Loader", _loadingCanvas);
  co_await _loader->Prepare(Scene::NONE, Scene::Meta);
}

Task<> SceneFlowManager::PrepareStartSceneAsync() {
  const UserGameData& progress = *_userController->User().GameData;
  if (progress.CurrentLocation()->Index == 0 && progress.CompletedWavesSum() <= 0) {
    _startScene = Scene::Core;
    // The level has to be in the player record before the run scene is shown, because the scene
    // builds its run from there.
    co_await _startLevelController->LoadNextLevel();
  }
  co_await _resourceManager->TryLoad(_startScene);
}

Task<> SceneFlowManager::TryShowGDPRAsync() {
  Log::Info("Need Show GDPR Window");
  return _gdprController->RequestConsentAsync();
}

Task<> SceneFlowManager::SwitchSceneAsync(Scene scene, bool changeViewFlag, float awaitSeconds,
                                          bool needToLoadResources) {
  if (_switchingSceneInProcess || scene == CurrentScene()) co_return;
  try {
    _switchingSceneInProcess = true;
    // Stands inside the try so that the flag is down again before the catch runs. Otherwise the
    // switch home that RecoverFromFailedSwitch starts would return at once.
    const Finally finish([this] { _switchingSceneInProcess = false; });
    co_await StartLoadingAsync(scene, changeViewFlag, awaitSeconds, needToLoadResources);
    co_await ShowAsync(scene);
  } catch (const std::exception&) {
    RecoverFromFailedSwitch(scene);
    throw;
  }
}

Task<> SceneFlowManager::EndLoadAsync(Scene scene) {
  // A window that the scene has opened already brings the panels up as it closes.
  if (!_viewManager->IsShowingAnyWindow()) _viewManager->UpdatePanelsForCurrentScene();
  OnAfterShow(_openingScene);
  SendLoadingEvent("EndLoading_", scene);
  co_await _resourceManager->GetAllCurrentLoadingGroups().LoadingTask();
  co_await HideLoaderAsync();
}

void SceneFlowManager::SendLoadingEvent(std::string_view stage, Scene scene) {
  _statisticLoadingController->SendLoadingEventByMode(Format("{0}{1}", stage, scene));
}

Task<> SceneFlowManager::StartLoadingAsync(Scene scene, bool changeViewFlag, float awaitSeconds,
                                           bool needToLoadResources) {
  if (std::exchange(_isLoading, true)) co_return;

  // A play-test build keeps whatever it has once loaded.
  const bool keepsAssets = VersionOrigin::IsPlayTestVersion();
  const bool loadsAssets = needToLoadResources && (!keepsAssets || scene == Scene::Core);
  const Task<> assets = loadsAssets ? _resourceManager->TryLoad(scene) : Task<>();
  // Counted from here, alongside the assets and the loader's animation, not after them. With
  // awaitSeconds of 2 and 1.5 seconds spent on the rest, only half a second is left to wait.
  const Task<> shortestWait = Delay(awaitSeconds);
  OnStartLoading(scene);
  SendLoadingEvent("StartLoading_", scene);

  co_await _loader->Prepare(_loadedScene, scene);
  const Scene oldScene = _loadedScene;
  if (scene != Scene::NONE) _loadedScene = scene;
  co_await _loader->PlayStartAnimation();
  co_await assets;
  co_await shortestWait;

  if (!keepsAssets && oldScene != scene) _resourceManager->TryRelease(oldScene, scene);
  if (changeViewFlag && _configsController->HasSystemModel())
    _viewManager->SetActiveFlag(UI::LOCK_FLAGS::LOADER, false);
  SendLoadingEvent("StartLoadingComplete_", scene);
}

Task<> SceneFlowManager::ShowAsync(Scene scene) {
  if (scene == CurrentScene()) co_return;
  LeaveOpenScene();

  _openingScene = scene;
  // True for the first scene, which never passed through StartLoadingAsync. Without this the next
  // switch would not know which assets to release.
  if (_loadedScene == Scene::NONE) _loadedScene = scene;
  Guarded([&] { OnBeforeShow(scene); });
  _viewManager->HidePanels(true);
  _previousScene = CurrentScene();

  if (scene == Scene::NONE) {
    _openScene = {};
  } else {
    // Recorded before Show, so CurrentScene already names the new scene while its view builds
    // itself. The new record also clears Left.
    _openScene = {scene, _factoryService->Create<UI::BaseViewerController>(EnumName(scene), *_scenesParent)};
    co_await _openScene.Controller->Show();
  }
  OnPreAfterShow(scene);
}

void SceneFlowManager::LeaveOpenScene() {
  // Set before the view is told to hide, so that a failure from here on is not taken for one that
  // left the old scene intact.
  _openScene.Left = true;
  if (_openScene.Controller) {
    _openScene.Controller->Hide();
    tween::KillAll();
    OnHide(_openScene.Type);
  }
  // Whatever listened on the bus listened for the scene that went, to its last goodbye.
  EventAggregator::ForceClean();
}

Task<> SceneFlowManager::HideLoaderAsync() {
  _viewManager->SetActiveFlag(UI::LOCK_FLAGS::LOADER, true, true);
  {
    // The inner block ends before LoaderHidden is raised, so its listeners find IsLoading false.
    // The flag also falls if LoadEnd throws.
    const Finally finish([this] { _isLoading = false; });
    co_await _loader->LoadEnd();
    _loader->Release();
  }
  LoaderHidden();
}

void SceneFlowManager::RecoverFromFailedSwitch(Scene target) {
  // Separates a failure during loading, where the old view was never touched, from one in
  // ShowAsync. In the second case Left is still set if the new view could not be created, while a
  // view that failed in its own Show is already the current scene.
  const bool oldSceneStands = !_openScene.Left && CurrentScene() != target;
  if (oldSceneStands) {
    _loadedScene = CurrentScene();
    HideLoaderAsync();
    return;
  }
  if (_openScene.Left) _openScene = {};
  _isLoading = false;
  if (target == Scene::Core) SwitchSceneAsync(Scene::Meta, false, 0, true);
}

}  // namespace bw::Core
