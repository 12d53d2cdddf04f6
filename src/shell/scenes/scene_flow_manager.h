// The game's scene flow. A scene is a view made from the template of its name; there is one at a time.
#pragma once

#include <string_view>

#include "engine/core/inject.h"
#include "shell/scenes/scene_flow.h"

namespace bw {
class Node;
}
namespace bw::UI {
class IViewManager;
}

namespace bw::Core {

class FactoryService;
class IConfigsController;
class IGdprController;
class IResourceManager;
class IUserController;
class StartLevelController;
class StatisticLoadingController;

class SceneFlowManager : public Scoped, public ISceneFlowManager {
 public:
  explicit SceneFlowManager(Node& loadingCanvas);

  Scene CurrentScene() const override { return _openScene.Type; }
  Scene PreviousScene() const override { return _previousScene; }
  Scene OpeningScene() const override { return _openingScene; }
  bool IsLoading() const override { return _isLoading; }
  UI::BaseViewerController* GetCurrentScene() const override { return _openScene.Controller.Get(); }
  UI::LoaderWindow& GetLoader() const override { return *_loader; }

  // A switch that fails leaves the player in the old scene if that is still there, and at home if a run would not open.
  Task<> SwitchSceneAsync(Scene scene, bool changeViewFlag, float awaitSeconds, bool needToLoadResources) override;
  Task<> EndLoadAsync(Scene scene) override;

  Task<> InitAsync() override;
  // A brand-new player begins in a run, everyone else at home.
  Task<> PrepareStartSceneAsync() override;
  Task<> TryShowGDPRAsync() override;
  void ShowStartScene() override { ShowAsync(_startScene); }

 protected:
  virtual void SendLoadingEvent(std::string_view stage, Scene scene);

  Scene _startScene = Scene::Meta;

 private:
  struct OpenScene {
    Scene Type = Scene::NONE;
    Ref<UI::BaseViewerController> Controller;
    // The view has been told to hide, and the next is not there yet.
    bool Left = false;
  };

  Task<> StartLoadingAsync(Scene scene, bool changeViewFlag, float awaitSeconds, bool needToLoadResources);
  Task<> ShowAsync(Scene scene);
  void LeaveOpenScene();
  Task<> HideLoaderAsync();
  void RecoverFromFailedSwitch(Scene target);

  LazyInject<UI::IViewManager> _viewManager;
  Inject<IResourceManager> _resourceManager;
  Inject<FactoryService> _factoryService;
  Inject<StatisticLoadingController> _statisticLoadingController;
  Inject<IConfigsController> _configsController;
  Inject<IUserController> _userController;
  Inject<StartLevelController> _startLevelController;
  Inject<IGdprController> _gdprController;

  Ref<Node> _loadingCanvas, _scenesParent;
  Ref<UI::LoaderWindow> _loader;
  OpenScene _openScene;
  Scene _previousScene = Scene::NONE, _openingScene = Scene::NONE;
  // The scene whose assets are held.
  Scene _loadedScene = Scene::NONE;
  bool _switchingSceneInProcess = false;
  bool _isLoading = false;
};

}  // namespace bw::Core
