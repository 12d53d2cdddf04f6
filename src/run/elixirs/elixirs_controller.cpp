/*
 * Holds the active elixirs in a map keyed by type, so one of a type can run at a time. Activation
 * adds an entry, CountElixirSteps lowers its counter after a move and removes it at zero, and
 * events report each change to listeners. The choice handler just brings up the window; it
 * activates nothing itself. The healing controller reads the same map through the interface and
 * turns its entry into a stat change.
 */
#include "run/elixirs/elixirs_controller.h"

#include "engine/core/log.h"
#include "run/board/game_play_interface.h"
#include "run/cells/cell_effects.h"
#include "run/level/models_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

// An entry whose counter has reached 0 already reads as inactive, even while it is still in the
// map, as it is when listeners hear the last OnElixirUpdated.
bool ElixirsController::IsActiveElixir(ElixirType elixirType) const {
  const ActiveElixirData* elixir = _activeElixirs.Find(elixirType);
  return elixir && elixir->Counter > 0;
}

void ElixirsController::CountElixirSteps(const std::string& cellId) {
  // Walks the enum and not the map, because Deactivate erases from the map during the loop.
  for (const ElixirType type : EnumValues<ElixirType>()) {
    ActiveElixirData* elixir = _activeElixirs.Find(type);
    if (!elixir || elixir->CellId == cellId) continue;
    elixir->DecreaseCounter();
    // Copied before the event, so the test below doesn't read the entry after listeners have run.
    // An elixir of 3 moves reports 2, 1 and 0, and then its deactivation.
    const int movesLeft = elixir->Counter;
    OnElixirUpdated(type, movesLeft);
    if (movesLeft <= 0) Deactivate(type);
  }
}

void ElixirsController::ActivateElixir(const std::string& elixirId, const std::string& cellId) {
  const Ptr<ElixirModel> model = FindModel(_modelsController->ElixirModels, elixirId);
  if (!model) return Log::Error("Elixir with ID " + elixirId + " not found");
  // An elixir already running keeps its remaining moves; a second of its type neither extends nor
  // restarts it.
  if (_activeElixirs.size() >= MaxCount || _activeElixirs.contains(model->Type)) return;

  _activeElixirs.Add(model->Type, {cellId, model->Duration, model->Parameters});
  OnElixirActivated(model->Type, model->Duration);
}

// The first model of that type in the map's order is the one used.
void ElixirsController::ActivateElixir(ElixirType elixirType, const std::string& cellId) {
  for (const auto& [id, model] : _modelsController->ElixirModels) {
    if (model->Type == elixirType) return ActivateElixir(id, cellId);
  }
  Log::Error(Format("Elixir with type {0} not found", elixirType));
}

Task<> ElixirsController::HandleChoiceElixirAsync(Ptr<ElixirBundleModel> model) {
  if (model->List.size() < ElixirBundleModel::Offers) {
    Log::Error("Elixir bundle " + model->Id + " offers fewer than two elixirs");
    return {};
  }
  return Offer(*_sceneFlowManager->GetSceneController<BaseCoreSceneBehaviour>(), std::move(model));
}

// The bundle is taken by value, so the coroutine keeps it alive while it waits for other windows
// to close.
Task<> ElixirsController::Offer(Scope&, Ptr<ElixirBundleModel> bundle) {
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
  CellPropertyProcessorUtils::TryShowTopEvent(*_sceneFlowManager->GetSceneController<BaseCoreSceneBehaviour>(),
                                              bundle->TopViews);
  _viewManager->Show(UI::Window::ElixirChoiceWindow, bundle, {.blockSwitchPanel = true, .forceOpen = true});
}

void ElixirsController::ResetElixirs() {
  for (const ElixirType type : EnumValues<ElixirType>()) Deactivate(type);
}

void ElixirsController::Deactivate(ElixirType type) {
  // Listeners hear of it only if something was erased, which lets ResetElixirs call this for types
  // that aren't active. The entry is gone by the time they run.
  if (_activeElixirs.erase(type)) OnElixirDeactivated(type);
}

Task<> ElixirsEffectsController::CheckHealElixir(LevelData& levelData, ExpController& expController) {
  constexpr ElixirType Healing = ElixirType::IncreaseHp;
  if (!_viewManager->IsShowing(UI::UiPanel::DicePanel) || !_elixirsController->IsActiveElixir(Healing)) return {};

  ChangeStatsModel heal;
  // The coefficient is a fraction and Hp takes a percentage: 0.25 becomes 25. The lookup with at()
  // relies on the activity check above.
  heal.Hp = _elixirsController->ActiveElixirs().at(Healing).Parameters->HpCoef * 100;
  const StatChanges shown = CellPropertyProcessorUtils::ChangeStats(levelData, heal, expController);
  CellPropertyProcessorUtils::ShowOverPin(*_gamePlayController, shown);
  return {};
}

}  // namespace bw::Game
