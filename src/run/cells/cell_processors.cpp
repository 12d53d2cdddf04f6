/*
 * Runs the event of one cell by handing its record to the system that plays it, in most processors
 * after a cast to the model that system needs. SetSceneController has to come before ProcessAsync,
 * because stat changes and battles reach the level through _sceneBehaviour. ProcessAsync can be
 * awaited to the end of the event, and the stat and battle processors also wait for the windows to
 * clear.
 */
#include "run/cells/cell_processors.h"

#include "engine/core/log.h"
#include "run/cells/cell_battles.h"
#include "run/cells/cell_effects.h"
#include "run/choices/choice_interface.h"
#include "run/choices/choice_models.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/minigames/mini_game_interface.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/dice/dice_panel.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

// The record as a `Model`; else null, with a complaint.
template <class Model>
Ptr<Model> Expect(const Ptr<ICellProperty>& cellProperty, std::string_view complaint) {
  Ptr<Model> model = cellProperty.As<Model>();
  // The record must not be null here, since the complaint is built from its own ToString.
  if (!model) Log::Error(Format(complaint, cellProperty->ToString()));
  return model;
}

}  // namespace

void BaseCellPropertyProcessor::SetSceneController(BaseCoreSceneBehaviour& sceneBehaviour) {
  _sceneBehaviour = sceneBehaviour;
  GetScope().NestIn(sceneBehaviour);
}

Task<> ChangeStatsCellPropertyProcessor::ProcessAsync(int, Ptr<ICellProperty> cellProperty) {
  using namespace CellPropertyProcessorUtils;
  const auto model = Expect<ChangeStatsModel>(cellProperty, "{0} is not a change stats property");
  if (!model) co_return;

  const StatChanges shown =
      ChangeStats(_sceneBehaviour->LevelData(), WithElixirs(*model), _sceneBehaviour->ExpController());
  // The bubble is not awaited; the wait that follows is for windows alone.
  ShowOverPin(_sceneBehaviour->GamePlayController(), shown);
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
}

Task<> ChoiceCellPropertyProcessor::ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) {
  const auto model = Expect<ChoiceEventModel>(cellProperty, "{0} is not an event");
  // The cell index goes along because ChoiceEvent needs it to look up the enemy of a fight.
  if (model) co_await _choiceController->HandleChoiceEventAsync(model, cellIndex);
}

Task<> MiniGameCellPropertyProcessor::ProcessAsync(int, Ptr<ICellProperty> cellProperty) {
  // There is no cast here: the record is passed on just as it came.
  co_await _miniGameController->HandleMiniGameAsync(cellProperty);
}

Task<> BattleCellPropertyProcessor::ProcessAsync(int, Ptr<ICellProperty> cellProperty) {
  const auto model = Expect<BattleEnemyModel>(cellProperty, "{0} is not a reward property");
  if (!model) co_return;

  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
  // The button stays off from before the fight until the elixir check is over, so the check must
  // stay ahead of the line that turns it on again.
  if (const auto dice = UI::DicePanel::Find()) dice->EnableButton(false);
  co_await CellPropertyProcessorUtils::StartBattleAsync(*_sceneBehaviour, model);
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
  co_await _elixirsEffectsController->CheckHealElixir(_sceneBehaviour->LevelData(), _sceneBehaviour->ExpController());
  // The panel is looked up a second time, as the one found before the fight may be gone by now.
  if (const auto dice = UI::DicePanel::Find()) dice->EnableButton(true);
}

Task<> ElixirCellPropertyProcessor::ProcessAsync(int, Ptr<ICellProperty> cellProperty) {
  const auto bundle = Expect<ElixirBundleModel>(cellProperty, "{0} is not an elixir bundle");
  if (bundle) co_await _elixirsController->HandleChoiceElixirAsync(bundle);
}

}  // namespace bw::Game
