#include "run/templates.h"

#include "engine/ui/canvas.h"
#include "run/board/camera_gesture_move_controller.h"
#include "run/scene/core_scene_behaviour.h"
#include "run/views/cell_templates.h"
#include "run/views/event_templates.h"
#include "run/views/island_templates.h"
#include "run_ui/widgets/core_tooltip.h"

namespace bw::Game {
namespace {

UI::CoreTooltip& BuildTooltip(Node& root) {
  Node& canvas = root.AddChild("Tooltips");
  canvas.Add<ui::Canvas>().SortingLayer = SortingLayer::Foreground;
  return UI::BuildCoreTooltip(canvas);
}

void BuildRunScene(Node& root) {
  Node& board = root.AddChild("Board");
  CoreSceneBehaviour::Parts parts{BuildFightStage(root)};
  parts.fieldRefPoint = board;
  parts.cameraController = board.Add<CameraGestureMoveController>();
  parts.chipTooltip = BuildTooltip(root);
  root.Add<CoreSceneBehaviour>(std::move(parts));
}

}  // namespace

void RegisterRunTemplates(TemplateRegistry& registry) {
  registry.Add("Core", "fields", BuildRunScene);
  AddIslandTemplates(registry);
  AddCellTemplates(registry);
  AddEventTemplates(registry);
}

}  // namespace bw::Game
