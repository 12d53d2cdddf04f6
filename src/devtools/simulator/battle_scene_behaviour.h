// The simulator's scene: a run without a board, cards or effects. It builds the stage, one hero and the battle systems,
// loads the enemies of every location, and hands over to the test-battle loop.
#pragma once

#include "devtools/simulator/test_battle_loop.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/fight_stage.h"

namespace bw::UI {
class CameraManager;
class ViewManager;
}  // namespace bw::UI

namespace bw::Core {

class IConfigurator;
class IResourceManager;
class IUserController;

class BattleSceneBehaviour final : public Game::BaseCoreSceneBehaviour {
 public:
  explicit BattleSceneBehaviour(Game::FightStage stage);

  Task<> Show() override;
  void MoveBattleBackground() override;
  void ShowCorePanel(bool show, bool isBattle) override;
  void SetPause(bool value, bool showScreen) override;
  Task<> LoadVfx(Game::VFXType) override { return {}; }
  std::vector<Task<>> LoadVfxs(const std::vector<Game::VFXType>&) override { return {}; }

  const std::vector<Game::BattleReport>& Reports() const { return _loop->Reports(); }

 private:
  void CreateRunRecord();
  Task<> LoadEnemies();
  Task<std::vector<std::string>> ReadEnemyViews(std::string levelName);
  Task<> LoadBackdrop();
  void CreateHero();
  void CreateSystems();
  template <class T, class... Args>
  T& Register(Args&&... args);

  Inject<IConfigurator> _configurator;
  Inject<IResourceManager> _resourceManager;
  Inject<IUserController> _userController;
  Inject<Game::SystemFactory> _systemFactory;
  Inject<UI::CameraManager> _cameraManager;
  Inject<UI::ViewManager> _viewManager;

  Game::FightStage _stage;
  Ptr<TestBattleLoop> _loop;
};

void BuildBattleScene(Node& root);

}  // namespace bw::Core
