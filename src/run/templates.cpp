/*
 * Registers what a run is built from; the "Core" template assembles the fight stage, the board and
 * the tooltip, and hands them to the scene's behaviour.
 */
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

// A cell's card is read over the HUD wherever its cell lies, and under the tutorial's dimming.
UI::CoreTooltip& BuildTooltip(Node& root) {
  Node& node = root.AddChild("Tooltips");
  auto& canvas = node.Add<ui::Canvas>();
  canvas.SortingLayer = SortingLayer::UI;
  canvas.SortingOrder = 1;
  return UI::BuildCoreTooltip(node);
}

void BuildRunScene(Node& root) {
  Node& board = root.AddChild("Board");
  // The fight stage fills its share of the parts, and the lines below add the board's.
  CoreSceneBehaviour::Parts parts{BuildFightStage(root)};
  parts.fieldRefPoint = board;
  parts.cameraController = board.Add<CameraGestureMoveController>();
  parts.chipTooltip = BuildTooltip(root);
  // Added last, because the parts are moved into the behaviour: a field set on the local variable
  // after this would not reach it.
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
