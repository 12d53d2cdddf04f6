/*
 * Builds the nodes that the interface is drawn and touched through, under the stage's root, and
 * binds them and their services in the container. The camera comes first, because both canvases
 * and `CameraManager` are given it.
 */
#include "ui/views/views_installer.h"

#include "engine/core/container.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "ui/camera/camera_manager.h"
#include "ui/input/custom_input_module.h"
#include "ui/views/safe_area_component.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void InstallViews(Container& container) {
  Node& root = Stage::Root();
  auto& camera = root.AddChild("Main Camera").Add<Camera>();

  Node& canvas = root.AddChild("Canvas");
  canvas.SetLayer(Layer::UI);
  canvas.Add<ui::Canvas>(camera);
  // `ViewManager::Canvas` takes this node's parent as the canvas, so nothing may be put between
  // the two.
  container.BindInstance(canvas.AddChild("SafeArea").Add<SafeAreaComponent>());

  Node& loading = root.AddChild("LoadingCanvas");
  loading.SetLayer(Layer::UI);
  loading.Add<ui::Canvas>(camera).SortingLayer = SortingLayer::Overlay;
  container.BindInstance(loading.Add<LoadingCanvas>());

  auto& module = root.AddChild("EventSystem").Add<CustomInputModule>();
  // Both interfaces must lead to the same module.
  container.BindInstance<ui::EventSystem>(module);
  container.BindInstance<IInputModule>(module);

  // The capture refers to the component itself, not to the local name, so it stays valid after
  // this function returns.
  container.BindSelf<CameraManager>().From([&camera] { return std::make_unique<CameraManager>(camera); }).Eager();
  container.BindInterfacesAndSelf<ViewManager, IViewManager>();
  container.BindInterface<IInputController, InputController>();
  container.BindInterface<IViewConfig, ViewConfig>();
}

}  // namespace bw::UI
