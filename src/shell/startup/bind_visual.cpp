/*
 * Registers the factories, the scene flow and the views.
 */
#include "engine/core/container.h"
#include "shell/factories/factories.h"
#include "shell/scenes/scene_flow_manager.h"
#include "shell/startup/game_installer.h"
#include "ui/views/views_installer.h"

namespace bw::Core {

void BindVisual(Container& container) {
  container.BindSelf<FactoryService>();
  // SceneFlowManager needs the loading canvas's node, so a factory makes it; the canvas is
  // resolved when that factory runs.
  container.BindInterface<ISceneFlowManager, SceneFlowManager>().From(
      [] { return std::make_unique<SceneFlowManager>(Resolve<UI::LoadingCanvas>().GetNode()); });
  UI::InstallViews(container);
}

}  // namespace bw::Core
