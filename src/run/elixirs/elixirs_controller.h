// Keeps the run's active elixirs and counts their moves. Most effects are read by whoever grants gold, experience or
// cards; the one that acts by itself, healing, has a controller of its own here.
#pragma once

#include "engine/core/inject.h"
#include "run/elixirs/elixirs_interfaces.h"

namespace bw::Core {
class ISceneFlowManager;
}

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class BaseCoreSceneBehaviour;
class IGamePlayController;
class ModelsController;

class ElixirsController final : public IElixirsController {
 public:
  static constexpr size_t MaxCount = 2;

  const OrderedMap<ElixirType, ActiveElixirData>& ActiveElixirs() const override { return _activeElixirs; }
  bool IsActiveElixir(ElixirType elixirType) const override;
  void CountElixirSteps(const std::string& cellId) override;
  // A third elixir, or a second of one type, is lost without a word.
  void ActivateElixir(const std::string& elixirId, const std::string& cellId) override;
  void ActivateElixir(ElixirType elixirType, const std::string& cellId) override;
  Task<> HandleChoiceElixirAsync(Ptr<ElixirBundleModel> model) override;
  void ResetElixirs() override;

 private:
  // Ends with `run`, as this controller outlives it.
  Task<> Offer(Scope& run, Ptr<ElixirBundleModel> bundle);
  void Deactivate(ElixirType type);

  Inject<ModelsController> _modelsController;
  Inject<UI::ViewManager> _viewManager;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  OrderedMap<ElixirType, ActiveElixirData> _activeElixirs;
};

class ElixirsEffectsController final : public IElixirsEffectsController {
 public:
  Task<> CheckHealElixir(LevelData& levelData, ExpController& expController) override;

 private:
  Inject<UI::ViewManager> _viewManager;
  Inject<IElixirsController> _elixirsController;
  Inject<IGamePlayController> _gamePlayController;
};

}  // namespace bw::Game
