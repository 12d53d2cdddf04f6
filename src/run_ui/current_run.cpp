/*
 * Finds the run's health bars or the HUD's elixir slots afresh on each call and switches them.
 * Where the run, the HUD or the part is absent, the call does nothing.
 */
#include "run_ui/current_run.h"

#include "battle/systems/health_bars_system.h"
#include "run_ui/elixirs/elixirs_panel.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void KeepHealthBarsAway(bool away) {
  const Ref<Game::BaseCoreSceneBehaviour> run = CurrentRun();
  if (auto* bars = run ? run->GetSystem<Game::HealthBarsSystem>() : nullptr) bars->KeepBarsAway(away);
}

void KeepElixirSlotsAway(bool away) {
  const Ref<BaseUIController> hud = Resolve<ViewManager>().Get(UiPanel::CoreStatsPanel);
  if (auto* slots = hud ? hud->GetNode().FindInChildren<ElixirsPanel>() : nullptr) slots->GetNode().SetActive(!away);
}

}  // namespace bw::UI
