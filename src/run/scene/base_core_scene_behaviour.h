// The scene in which fights take place, as everything inside it sees it: the run's record, controllers, systems and
// templates are all reached through here. Its scope is the run's: whatever joins it ends when the scene is left.
// The game's run and the simulator derive from it and fill it; asking for what has not been filled throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "run/level/level_data.h"
#include "run/scene/run_assets.h"
#include "run/scene/system.h"
#include "ui/views/base_viewer_controller.h"

namespace bw::Core {
class IConfigsController;
struct SystemModel;
}  // namespace bw::Core

namespace bw::Game {

class BackgroundParallax;
class CardsController;
class CoreReportController;
class DiceController;
class ExpController;
class IGamePlayController;
class ModelsController;
class PoolManager;
class RageBackground;
class ReviveController;

class BaseCoreSceneBehaviour : public UI::BaseViewerController {
 public:
  Task<> Hide() override { return {}; }

  Game::LevelData& LevelData() const { return *_levelData; }
  Core::SystemModel& SystemModel() const;
  Game::ModelsController& ModelsController() const { return *_modelsController; }
  IGamePlayController& GamePlayController() const { return *_gamePlayController; }
  Game::DiceController& DiceController() const { return *_diceController; }
  Game::CardsController& CardsController() const { return *_cardsController; }
  Game::ReviveController& ReviveController() const { return *_reviveController; }
  Game::ExpController& ExpController() const { return *_expController; }
  CoreReportController& ReportController() const { return *_reportController; }
  Game::PoolManager& PoolManager() const { return *_poolManager; }

  // The stage
  Node& CharacterSpawnPoint() const { return *_characterSpawnPoint; }
  Node& CoinsVfx() const { return *_coinsVfx; }
  const Ref<Game::RageBackground>& RageBackground() const { return _rageBackground; }
  const Ref<Game::BackgroundParallax>& BackgroundParallax() const { return _background; }
  // Brings the stage in front of the camera.
  virtual void MoveBattleBackground() {}
  // Shows the stage in place of the board, or the board again.
  virtual void ShowCorePanel(bool /*show*/, bool /*isBattle*/) {}
  void ChangeState(CoreState state) { _levelData->CoreState.Set(state); }

  // Templates
  const Game::EnemiesDictionary& EnemiesDictionary() const { return _assets.Enemies; }
  const Game::EventsDictionary& EventsDictionary() const { return _assets.Events; }
  const RunAssets::PendingLoads& LoadingTasks() const { return _assets.LoadingTasks; }
  // Loads an effect and gives it a pool. A failure is logged.
  virtual Task<> LoadVfx(VFXType vfx);
  // The same for those of the list that nobody has asked for in this run.
  virtual std::vector<Task<>> LoadVfxs(const std::vector<VFXType>& vfxs);

  // Systems
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& added = *system;
    added.GetScope().NestIn(*this);
    _systems.push_back(std::move(system));
    return added;
  }
  // The first that is a `T`, or null.
  template <class T>
  T* GetSystem() const {
    for (const auto& system : _systems) {
      if (T* found = dynamic_cast<T*>(system.get())) return found;
    }
    return nullptr;
  }
  // For one that must be there.
  template <class T>
  T& RequireSystem() const {
    if (T* found = GetSystem<T>()) return *found;
    ThrowAbsent(KeyOf<T>.Name);
  }

  bool IsPause() const { return _isPause; }
  virtual void SetPause(bool value, bool showScreen);
  // Runs are not saved.
  virtual void SaveRun() {}

  // Where the pause panel parks the speed of the fight.
  float CachedTimeMultiplier = 0;

 protected:
  // Starts every system; from then on they are updated.
  void StartSystems();
  void DisposeSystems();
  void OnUpdate() override;
  void OnDestroy() override;

  // First, so that it outlives everything that refers to it.
  Ptr<Game::LevelData> _levelData;
  RunAssets _assets{*this};
  Ptr<Game::PoolManager> _poolManager;
  Ptr<Game::ExpController> _expController;
  Ptr<Game::CardsController> _cardsController;
  Ptr<Game::ReviveController> _reviveController;
  Ptr<CoreReportController> _reportController;

  Ref<Node> _characterSpawnPoint, _coinsVfx;
  Ref<Game::RageBackground> _rageBackground;
  Ref<Game::BackgroundParallax> _background;

  LazyInject<Core::IConfigsController> _configsController;
  LazyInject<Game::ModelsController> _modelsController;
  LazyInject<IGamePlayController> _gamePlayController;
  LazyInject<Game::DiceController> _diceController;

 private:
  std::vector<std::unique_ptr<ISystem>> _systems;
  std::set<VFXType> _startLoadingVfxs;
  bool _isStart = false;
  bool _isPause = false;
};

}  // namespace bw::Game
