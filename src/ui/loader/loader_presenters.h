// The looks of the loader, one for each kind of transition.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/scene/node.h"
#include "shell/scenes/scene.h"

namespace bw {
class IPreferences;
}
namespace bw::Core {
class IExpansionController;
class RemotePacksStatus;
}  // namespace bw::Core
namespace bw::ui {
class Image;
}

namespace bw::UI {

class CrossSceneLoaderWindow;
class IInputController;
class IViewManager;
class ProgressBar;
class TDLoaderWindow;

// One look of the loader. The scene pair or a name picks it, and it overrides just the steps it
// has work for: the defaults do nothing, and those that give a Task give an empty one.
class BaseLoaderPresenter : public Component {
 public:
  virtual bool IsEnableCurrentPresenter(Core::Scene currentScene, Core::Scene newScene) const = 0;
  // For a look that is asked for by name, whatever the scenes are.
  virtual bool IsNamed(std::string_view) const { return false; }

  virtual Task<> Prepare() { return {}; }
  virtual Task<> StartLoad() { return {}; }
  virtual void UpdateProgress(float) {}
  virtual Task<> EndLoad() { return {}; }
  virtual void Release() {}
};

// Start-up: a splash picture, never the same twice running if another is on the device, and a progress bar.
class FirstTimeLoaderPresenter final : public BaseLoaderPresenter {
 public:
  // The preference that keeps the index of the last splash. It counts within `Parts::splashes`, so
  // reordering that list changes which picture is taken for the last one.
  static constexpr const char* ImageKey = "PrevStartImageIndex";

  // BuildLoader fills these by position, so a change in their order must be made there too.
  struct Parts {
    Ref<Node> loader;
    Ref<ui::Image> loaderImage;
    Ref<ProgressBar> progressBar;
    std::vector<std::string> splashes;
  };
  explicit FirstTimeLoaderPresenter(Parts parts) : _parts(std::move(parts)) {}

  bool IsEnableCurrentPresenter(Core::Scene currentScene, Core::Scene newScene) const override;
  Task<> Prepare() override;
  void UpdateProgress(float progress) override;
  Task<> EndLoad() override;

 private:
  // Puts up a splash that LoaderMemory already holds as soon as the component exists, before any
  // Prepare.
  void OnCreate() override { ShowLoadedSplash(); }
  // Gives false, and leaves the picture alone, when LoaderMemory holds no loaded splash.
  bool ShowLoadedSplash();
  int ChooseSplash() const;

  Inject<IViewManager> _viewManager;
  Inject<IPreferences> _preferences;
  Parts _parts;
};

// The download of content packs.
class BundlesLoaderPresenter final : public BaseLoaderPresenter {
 public:
  struct Parts {
    // Only the first is shown.
    std::vector<Ref<Node>> loaders;
    // Prepare shows the first list and then hides the third; Release, which EndLoad calls as well,
    // hides the second.
    std::vector<Ref<Node>> objectsToShow, objectsToHide, objectsToHideOnStart;
    Ref<ProgressBar> progressBar;
    // Hidden by StartLoad, so a text that Prepare shows stands only until the download starts.
    Ref<Node> textToHide;
  };
  explicit BundlesLoaderPresenter(Parts parts) : _parts(std::move(parts)) {}

  bool IsEnableCurrentPresenter(Core::Scene currentScene, Core::Scene newScene) const override;
  bool IsNamed(std::string_view presenterName) const override { return presenterName == "bundles"; }
  Task<> Prepare() override;
  Task<> StartLoad() override;
  Task<> EndLoad() override;
  void Release() override;

 private:
  void OnCreate() override;
  void ResetBar();
  Task<> FollowDownload();

  LazyInject<Core::IExpansionController> _expansionController;
  Parts _parts;
  // Fetched by Prepare and read by ResetBar and FollowDownload, so Prepare has to run before
  // StartLoad.
  Ptr<Core::RemotePacksStatus> _packsStatus;
  // Where the bar stood on creation; StartLoad puts it back there.
  Vec2 _progressBarInitPos;
  // The running FollowDownload, kept so that it can be cancelled.
  Task<> _fullScreenLoader;
};

// Between the home screen and the simulator.
class CrossSceneLoaderPresenter final : public BaseLoaderPresenter {
 public:
  explicit CrossSceneLoaderPresenter(Ref<CrossSceneLoaderWindow> window) : _window(std::move(window)) {}

  bool IsEnableCurrentPresenter(Core::Scene currentScene, Core::Scene newScene) const override;
  Task<> StartLoad() override;
  Task<> EndLoad() override;

 private:
  Inject<IViewManager> _viewManager;
  Inject<IInputController> _inputController;
  Ref<CrossSceneLoaderWindow> _window;
};

// Into a run.
class TDLoaderPresenter final : public BaseLoaderPresenter {
 public:
  explicit TDLoaderPresenter(Ref<TDLoaderWindow> window) : _window(std::move(window)) {}

  bool IsEnableCurrentPresenter(Core::Scene, Core::Scene newScene) const override {
    // The scene being left does not matter. From Core to Core, this look and
    // TDToWorldLoaderPresenter both answer true.
    return newScene == Core::Scene::Core;
  }
  Task<> StartLoad() override;
  Task<> EndLoad() override;

 private:
  Inject<IViewManager> _viewManager;
  Ref<TDLoaderWindow> _window;
};

// Out of a run. Its curtain is not faded out: it goes with the loader.
class TDToWorldLoaderPresenter final : public BaseLoaderPresenter {
 public:
  explicit TDToWorldLoaderPresenter(Ref<TDLoaderWindow> window) : _window(std::move(window)) {}

  bool IsEnableCurrentPresenter(Core::Scene currentScene, Core::Scene) const override {
    return currentScene == Core::Scene::Core;
  }
  Task<> StartLoad() override;
  Task<> EndLoad() override;
  void Release() override;

 private:
  Inject<IViewManager> _viewManager;
  // The same window that TDLoaderPresenter holds, so whatever state one look leaves it in, the
  // other finds.
  Ref<TDLoaderWindow> _window;
};

}  // namespace bw::UI
