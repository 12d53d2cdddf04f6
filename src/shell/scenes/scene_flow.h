// Moves the player between scenes behind the loader, and tells everyone else how the change is going.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "shell/scenes/scene.h"

namespace bw::UI {
class BaseViewerController;
class LoaderWindow;
}  // namespace bw::UI

namespace bw::Core {

class ISceneFlowManager {
 public:
  virtual ~ISceneFlowManager() = default;

  // `OnPreAfterShow` comes when the view's `Show` returns, which for a view that awaits `EndLoadAsync` there is last.
  Event<Scene> OnStartLoading, OnHide, OnBeforeShow, OnAfterShow, OnPreAfterShow;
  Event<> LoaderHidden;

  virtual Scene CurrentScene() const = 0;
  virtual Scene PreviousScene() const = 0;
  // The scene that is being shown, or was shown last.
  virtual Scene OpeningScene() const = 0;
  // From the start of a switch until its loader has gone.
  virtual bool IsLoading() const = 0;
  static bool IsSceneIsMeta(Scene scene) { return scene == Scene::Meta; }
  bool CurrentSceneIsMeta() const { return IsSceneIsMeta(CurrentScene()); }

  // Null while no scene is open.
  virtual UI::BaseViewerController* GetCurrentScene() const = 0;
  template <class T>
  Ref<T> GetSceneController() const {
    return dynamic_cast<T*>(GetCurrentScene());
  }
  virtual UI::LoaderWindow& GetLoader() const = 0;

  // Does nothing during another switch, or for the scene that is open. `changeViewFlag` locks the interface until the
  // loader goes, and loading lasts at least `awaitSeconds`.
  virtual Task<> SwitchSceneAsync(Scene scene, bool changeViewFlag = false, float awaitSeconds = 0,
                                  bool needToLoadResources = true) = 0;
  // For a scene view to call once it has built itself: hides the loader.
  virtual Task<> EndLoadAsync(Scene scene) = 0;

  // Steps of start-up, in order.
  virtual Task<> InitAsync() = 0;
  virtual Task<> PrepareStartSceneAsync() = 0;
  virtual Task<> TryShowGDPRAsync() = 0;
  virtual void ShowStartScene() = 0;
};

}  // namespace bw::Core
