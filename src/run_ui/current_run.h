// How the run's windows and panels reach the run that they show.
#pragma once

#include "engine/core/inject.h"
#include "run/level/level_data.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"

namespace bw::UI {

// Empty outside a run.
inline Ref<Game::BaseCoreSceneBehaviour> CurrentRun() {
  return Resolve<Core::ISceneFlowManager>().GetSceneController<Game::BaseCoreSceneBehaviour>();
}

// For a window whose parts stand over the fighters' feet, where bits of their health bars would peek out between them.
void KeepHealthBarsAway(bool away);
// The same for the elixirs' slots on the run's HUD.
void KeepElixirSlotsAway(bool away);

}  // namespace bw::UI
