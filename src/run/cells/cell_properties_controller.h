// Plays the event of the cell that the pin has stopped on, between two waits for the screen to be free of windows.
// Nothing begins while the pause panel is up, and all that it starts ends with the run.
#pragma once

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "run/cells/cell_types.h"

namespace bw::Core {
class FactoryService;
}
namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class BaseCoreSceneBehaviour;
class ICellPropertyProcessor;
class ModelsController;
struct BattleEnemyModel;

class ICellPropertiesController {
 public:
  virtual ~ICellPropertiesController() = default;

  // Once for each run, when its board is built.
  virtual void Construct(BaseCoreSceneBehaviour& sceneBehaviour) = 0;
  // True when a processor ran, even one that failed.
  virtual Task<bool> ProcessCellAsync(CellEventType eventType, Ptr<ICellProperty> cellProperty, int cellIndex) = 0;
  // True when the boss has fallen.
  virtual Task<bool> ProcessBossBattleAsync(Ptr<ICellProperty> model) = 0;
};

class CellPropertiesController final : public ICellPropertiesController {
 public:
  void Construct(BaseCoreSceneBehaviour& sceneBehaviour) override;
  Task<bool> ProcessCellAsync(CellEventType eventType, Ptr<ICellProperty> cellProperty, int cellIndex) override;
  Task<bool> ProcessBossBattleAsync(Ptr<ICellProperty> model) override;

 private:
  Task<bool> Process(Scope& run, CellEventType eventType, Ptr<ICellProperty> cellProperty, int cellIndex);
  Task<bool> FightBoss(Scope& run, Ptr<BattleEnemyModel> boss);
  Task<> WaitForFreeScreen(Scope& run);
  Ptr<ICellPropertyProcessor> CreateProcessor(CellEventType eventType) const;
  template <class T>
  Ptr<T> Create() const;

  Inject<ModelsController> _modelsController;
  Inject<UI::ViewManager> _viewManager;
  Inject<Core::FactoryService> _factoryService;
  Ref<BaseCoreSceneBehaviour> _sceneBehaviour;
};

}  // namespace bw::Game
