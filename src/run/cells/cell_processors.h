// One processor for each kind of cell event. A processor is made for one cell, and logs and ignores a record that is
// not of its kind.
#pragma once

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class BaseCoreSceneBehaviour;
class IChoiceController;
class IElixirsController;
class IElixirsEffectsController;
class IMiniGameController;
struct ICellProperty;

class ICellPropertyProcessor : public Scoped {
 public:
  virtual Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) = 0;
};

class BaseCellPropertyProcessor : public ICellPropertyProcessor {
 public:
  // From here on its work ends with that scene.
  void SetSceneController(BaseCoreSceneBehaviour& sceneBehaviour);

 protected:
  Ref<BaseCoreSceneBehaviour> _sceneBehaviour;
};

class ChangeStatsCellPropertyProcessor final : public BaseCellPropertyProcessor {
 public:
  Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) override;

 private:
  Inject<UI::ViewManager> _viewManager;
};

// Also plays the heal cells.
class ChoiceCellPropertyProcessor final : public BaseCellPropertyProcessor {
 public:
  Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) override;

 private:
  Inject<IChoiceController> _choiceController;
};

class MiniGameCellPropertyProcessor final : public BaseCellPropertyProcessor {
 public:
  Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) override;

 private:
  Inject<IMiniGameController> _miniGameController;
};

class BattleCellPropertyProcessor final : public BaseCellPropertyProcessor {
 public:
  Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) override;

 private:
  Inject<UI::ViewManager> _viewManager;
  Inject<IElixirsEffectsController> _elixirsEffectsController;
};

class ElixirCellPropertyProcessor final : public BaseCellPropertyProcessor {
 public:
  Task<> ProcessAsync(int cellIndex, Ptr<ICellProperty> cellProperty) override;

 private:
  Inject<IElixirsController> _elixirsController;
};

}  // namespace bw::Game
