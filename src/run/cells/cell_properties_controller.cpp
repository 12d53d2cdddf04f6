/*
 * Takes a cell's event from its record to the end of its play. ProcessCellAsync rejects a null
 * record, then Process waits for a free screen, swaps in the full event model where one is needed,
 * creates a processor for the event type and awaits it. Boss battles take a shorter path of their
 * own through FightBoss, without a processor, because their caller needs to know who won.
 * Construct must have run first, since both paths go through _sceneBehaviour.
 */
#include "run/cells/cell_properties_controller.h"

#include "battle/machine/battle_state_machine.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "run/cells/cell_battles.h"
#include "run/cells/cell_processors.h"
#include "run/level/models_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/dice/dice_panel.h"
#include "shell/factories/factories.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void CellPropertiesController::Construct(BaseCoreSceneBehaviour& sceneBehaviour) { _sceneBehaviour = sceneBehaviour; }

Task<bool> CellPropertiesController::ProcessCellAsync(CellEventType eventType, Ptr<ICellProperty> cellProperty,
                                                      int cellIndex) {
  Log::Info(Format("[CellPropertiesController] ProcessCellAsync {0}", eventType));
  if (!cellProperty) {
    Log::Error("cellProperty is NULL!");
    // This method is not a coroutine, so a plain false has to be wrapped in a finished task.
    return FromResult(false);
  }
  return Process(*_sceneBehaviour, eventType, std::move(cellProperty), cellIndex);
}

Task<bool> CellPropertiesController::ProcessBossBattleAsync(Ptr<ICellProperty> model) {
  const Ptr<BattleEnemyModel> boss = model.As<BattleEnemyModel>();
  // A record of another kind gives false, the same answer as a lost fight.
  return boss ? FightBoss(*_sceneBehaviour, boss) : FromResult(false);
}

Task<bool> CellPropertiesController::Process(Scope& run, CellEventType eventType, Ptr<ICellProperty> cellProperty,
                                             int cellIndex) {
  co_await WaitForFreeScreen(run);

  if (eventType == CellEventType::Heal || eventType == CellEventType::Choice) {
    // For these two types the cell's record serves only for its Id; the model found by that Id
    // replaces it, and that is what the choice processor casts to ChoiceEventModel.
    cellProperty = _modelsController->GetEventModel(cellProperty->Id);
    if (!cellProperty) {
      Log::Error("GetEventModel returned NULL!");
      co_return false;
    }
  }
  const Ptr<ICellPropertyProcessor> processor = CreateProcessor(eventType);
  if (!processor) {
    Log::Error(Format("Processor is NULL for eventType {0}", eventType));
    co_return false;
  }

  // A failing event is logged and then treated as played: the wait for windows still happens and
  // the result is true. Errors thrown before this point are not caught here.
  try {
    co_await processor->ProcessAsync(cellIndex, cellProperty);
  } catch (const std::exception& failure) {
    Log::Error(Format("Processor exception: {0} for enventType {1}, cellProperty: {2}", failure.what(), eventType,
                      cellProperty->Id));
  }
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
  co_return true;
}

Task<bool> CellPropertiesController::FightBoss(Scope& run, Ptr<BattleEnemyModel> boss) {
  co_await WaitForFreeScreen(run);
  if (const auto dice = UI::DicePanel::Find()) dice->EnableButton(false);
  co_await CellPropertyProcessorUtils::StartBattleAsync(*_sceneBehaviour, boss);
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();

  // The system is fetched after the last wait, so no pointer is held across a suspension. If it no
  // longer exists, the fight counts as not won.
  const BaseBattleSystem* battle = _sceneBehaviour->GetSystem<BaseBattleSystem>();
  co_return battle && battle->BattleState() == BattleState::Win;
}

// The pause panel stops only a fight that is on already. One that began under it would be fought out unseen.
Task<> CellPropertiesController::WaitForFreeScreen(Scope&) {
  while (_viewManager->IsShowing(UI::UiPanel::CorePausePanel)) co_await NextFrame();
  // This comes after the pause loop, so windows that were open under the panel are waited for as
  // well.
  co_await _viewManager->WaitWindowsHiddenEmptyQueueAsync();
}

template <class T>
Ptr<T> CellPropertiesController::Create() const {
  Ptr<T> processor = _factoryService->Create<T>();
  // The scene is set before the processor is handed out, because ProcessAsync may use it straight
  // away.
  processor->SetSceneController(*_sceneBehaviour);
  return processor;
}

Ptr<ICellPropertyProcessor> CellPropertiesController::CreateProcessor(CellEventType eventType) const {
  switch (eventType) {
    using enum CellEventType;
    case ChangeStats: return Create<ChangeStatsCellPropertyProcessor>();
    case Heal:
    case Choice: return Create<ChoiceCellPropertyProcessor>();
    case MiniGame: return Create<MiniGameCellPropertyProcessor>();
    case Enemy:
    case MiniBoss:
    case Boss: return Create<BattleCellPropertyProcessor>();
    case Elixir: return Create<ElixirCellPropertyProcessor>();
    // None and Start end up here, and Process turns the null into an error and false.
    default: return nullptr;
  }
}

}  // namespace bw::Game
