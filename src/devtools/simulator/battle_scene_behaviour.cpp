/*
 * Sets up one long-lived fight scene and hands it to the test-battle loop. Show takes the steps in
 * order: a fresh run record, the enemies' assets, the backdrop, the projectile pools, the hero,
 * then the systems, and the loop last. The record in _levelData is the state they share: the hero
 * is stored in it and nearly all the systems are given it. During the fights the battle machine
 * calls back into MoveBattleBackground and ShowCorePanel.
 */
#include "devtools/simulator/battle_scene_behaviour.h"

#include "abilities/characters/character_cards.h"
#include "abilities/characters/character_view.h"
#include "abilities/runtime/abilities_system.h"
#include "abilities/templates.h"
#include "battle/machine/rage_background.h"
#include "battle/machine/revive_controller.h"
#include "battle/outcome/exp_controller.h"
#include "battle/outcome/report_controller.h"
#include "battle/systems/attack_system.h"
#include "battle/systems/custom_attack_system.h"
#include "battle/systems/damage_system.h"
#include "battle/systems/drop_systems.h"
#include "battle/systems/enemies_spawn_system.h"
#include "battle/systems/health_bars_system.h"
#include "battle/systems/health_system.h"
#include "battle/systems/move_system.h"
#include "battle/systems/projectile_systems.h"
#include "battle/systems/rage_system.h"
#include "battle/systems/reaction_systems.h"
#include "battle/systems/statuses_system.h"
#include "battle/systems/vfx_system.h"
#include "devtools/simulator/battle_runner.h"
#include "devtools/simulator/only_battle_system.h"
#include "devtools/simulator/test_battles.h"
#include "engine/async/wait.h"
#include "engine/json/serialize.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "run/scene/run_hero.h"
#include "run/scene/scenery_systems.h"
#include "run_ui/overlays/damage_panel.h"
#include "run_ui/overlays/enemy_drop.h"
#include "run_ui/overlays/health_bar.h"
#include "run_ui/overlays/status_panel.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/conf_content.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/views/view_manager.h"

namespace bw::Core {

using namespace Game;

BattleSceneBehaviour::BattleSceneBehaviour(FightStage stage) : _stage(std::move(stage)) {
  // Read from _stage and not from the parameter, which has been moved from by now.
  _characterSpawnPoint = _stage.characterSpawnPoint;
  _rageBackground = _stage.rageBackground;
}

Task<> BattleSceneBehaviour::Show() {
  Resolve<IDevice>().SetKeepAwake(true);
  _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
  // Comes first, since the hero, the systems and ShowCorePanel all work on this record.
  CreateRunRecord();
  co_await LoadEnemies();
  co_await LoadBackdrop();
  // Must exist before CreateSystems, which dereferences it to pass the pools on.
  _poolManager = Make<Game::PoolManager>(ProjectileTemplates(Resolve<TemplateRegistry>()), *_stage.stage);
  CreateHero();
  CreateSystems();
  StartSystems();
  // Needs the hero, whose view it switches off. The scene starts in the Map state with the fight
  // layer undrawn; the second false leaves the skill and hit panels alone.
  ShowCorePanel(false, false);
  co_await Resolve<ISceneFlowManager>().EndLoadAsync(Scene::BattleSimulation);

  // The clock is started only after loading has ended, so the time spent on loading is not
  // counted.
  _levelData->TimeConfig.SetTimeMultiplier(1);
  _levelData->TimeConfig.Stopwatch.Start();
  _loop = Make<TestBattleLoop>(*this);
  _loop->Run(Resolve<BattleConfigsController>().GetModel().Simulation.Battles, Resolve<BattleRunner>().EnemyId());
}

void BattleSceneBehaviour::CreateRunRecord() {
  // The user and the scene hold the same record, so code that reaches it through the user sees
  // this run.
  _levelData = _userController->User().LevelData = Make<Game::LevelData>();
  _levelData->CoreModel = SystemModel().CoreModel;
  _levelData->TimeConfig.DieAnimationDelay = 0;
  // Fights are measured as they are played. One who shall not rage is given a RageChargeAttack of 0.
  _levelData->LevelState.ActiveMechanics.insert(MechanicType::Rage);
}

// Those of the levels' own lists, and those that boards are generated with.
Task<> BattleSceneBehaviour::LoadEnemies() {
  // A set, because locations and presets may name the same view type, and each should be loaded
  // once.
  std::set<std::string> viewTypes;
  for (const ConfLocation& location : _configurator->Content().Locations) {
    for (const std::string& viewType : co_await ReadEnemyViews(location.LevelConfig)) viewTypes.insert(viewType);
  }
  for (const ConfEnemyCellPreset& preset : _configurator->Content().EnemyCells) viewTypes.insert(preset.ViewType);

  // The loads are gathered first and awaited together; the configs above are read one after
  // another.
  std::vector<Task<>> loads;
  for (const std::string& viewType : viewTypes) loads.push_back(_assets.LoadEnemy(viewType));
  co_await WhenAll(std::move(loads));
}

// The name is taken by value, so that the coroutine keeps its own copy across the awaits.
Task<std::vector<std::string>> BattleSceneBehaviour::ReadEnemyViews(std::string levelName) {
  Game::LevelData level;
  ReadJsonInto((co_await _resourceManager->GetConfigAsync(levelName)).value_or(""), level, levelName);

  // A level does not hold its enemies itself: it names a second config, which has the list.
  const std::string& listName = level.LevelConfig.EnemiesConfig;
  const std::string list = (co_await _resourceManager->GetConfigAsync(listName)).value_or("");
  try {
    OrderedMap<std::string, std::string> viewsById;
    for (const auto& enemy : FromJson<BattleEnemyModels>(list, listName).Enemies)
      viewsById.Add(enemy->Id, enemy->ViewType);
    std::vector<std::string> viewTypes;
    for (const auto& [id, viewType] : viewsById) viewTypes.push_back(viewType);
    co_return viewTypes;
  } catch (const std::exception& error) {
    Log::Error(Format("Parsing file error '{0}'. {1}", listName, error.what()));
    // A list that cannot be parsed costs only its own enemies: the caller gets no view types from
    // it and goes on to the next location.
    co_return {};
  }
}

// Only to look at: nothing shakes it.
Task<> BattleSceneBehaviour::LoadBackdrop() {
  // The first location's scenery serves for all fights. The configuration must have at least one
  // location, or at() throws.
  const ResourceGroup island = _configurator->Content().Locations.at(0).ResourceGroup;
  co_await _resourceManager->LoadGroup(island, ResourceSource::Location).LoadingTask();
  // The group has to be loaded by now, as the object is made from it.
  _resourceManager->InstantiateGameObject("Background", island, _stage.stage.Get());
}

// Puts the hero's view at the spawn point, builds the run's hero around it and stores him in the
// record. ShowCorePanel reaches the view through that record, so this has to come before its first
// call.
void BattleSceneBehaviour::CreateHero() {
  auto& view = Resolve<TemplateRegistry>().Get("CoreCharacter").Instantiate<CoreCharacter>(*_characterSpawnPoint);
  _levelData->LevelState.Character = CreateRunHero(*this, view);
  _levelData->LevelState.SceneTransform = _stage.stage;
  view.SortingOrder.Set(CoreConstants::FightSortingOrder);
}

// Lets the factory create the system, then hands it to AddSystem. The reference it returns is how
// one system can be passed to the constructor of another.
template <class T, class... Args>
T& BattleSceneBehaviour::Register(Args&&... args) {
  return AddSystem(_systemFactory->Create<T>(std::forward<Args>(args)...));
}

void BattleSceneBehaviour::CreateSystems() {
  Game::LevelData& run = *_levelData;
  Game::PoolManager& pools = *_poolManager;
  // Made ahead of the systems, because CharacterDropSystem is given a reference to it.
  _expController = Make<Game::ExpController>(run, SystemModel().CoreProgressionModel);

  // Registered before EnemiesSpawnSystem, which takes this reference.
  auto& abilities = Register<AbilitiesSystem>(run, *SystemModel().AbilitiesModel, *this);
  Register<CharacterHealthSystem>(run);
  Register<ProjectileMoveSystem>(run);
  Register<CollisionSystem>(run, pools);
  Register<DamageSystem>(run, *_stage.damageCanvas, pools);
  Register<CharacterCardsSystem>(run);
  Register<RageSystem>(run, pools, *this);
  Register<CharactersTurnSystem>(run);
  Register<EnemiesSpawnSystem>(*_stage.enemiesSpawnPoints, *this, abilities);
  Register<CharactersTimeSystem>(run);
  Register<CharactersMoveSystem>(run);
  Register<EvadeSystem>(run);
  Register<CounterAttackSystem>(run);
  Register<CharactersAttackSystem>(run, pools);
  Register<CustomAttackSystem>(run);
  Register<HealthBarsSystem>(*_stage.healthBarCanvas, run);
  Register<EnemiesDropSystem>(*_stage.dropsCanvas, run);
  Register<CharacterDropSystem>(run, *_expController);
  // The scene's LoadVfx and LoadVfxs load nothing, so requests for effects are dropped instead of
  // played.
  Register<VFXSystem>(run, pools, VFXSystem::Requests::Dropped);
  Register<BackgroundSystem>(run, _background);
  Register<StatusesSystem>(run, *_stage.statusesCanvas);
  Register<OnlyBattleSystem>(*this);

  _reviveController = Make<Game::ReviveController>(*this, run, _rageBackground);
  _reportController = Make<CoreReportController>(run);
}

// The spawning state calls this one frame before it puts the enemy in.
void BattleSceneBehaviour::MoveBattleBackground() { _stage.MoveTo(*_cameraManager->MainCamera); }

// Swaps the camera between the fight and the default layer, so that one of the two is drawn at a
// time. Only hiding sets the core state here; on showing, the spawning state changes it to Battle
// itself, right after this call.
void BattleSceneBehaviour::ShowCorePanel(bool show, bool isBattle) {
  _cameraManager->MainCamera->SetDraws(Layer::Fight, show);
  _cameraManager->MainCamera->SetDraws(Layer::Default, !show);
  SetActive(_levelData->LevelState.Character->View(), show);
  if (!show) ChangeState(CoreState::Map);
  if (!isBattle) return;

  for (const UI::UiPanel panel : {UI::UiPanel::CoreSkillsPanel, UI::UiPanel::CoreHitsPanel}) {
    // Skips a panel that is already as wanted, so calling this with true for a second fight does
    // not show an open panel again.
    if (show == _viewManager->IsShowing(panel)) continue;
    if (show) {
      _viewManager->Show(panel);
    } else {
      _viewManager->Hide(panel);
    }
  }
}

void BattleSceneBehaviour::SetPause(bool value, bool showScreen) {
  BaseCoreSceneBehaviour::SetPause(value, showScreen);
  // The pause screen needs both flags: SetPause(true, false) stops the fight without showing it.
  SetActive(_stage.pauseObject, value && showScreen);
}

void BuildBattleScene(Node& root) { root.Add<BattleSceneBehaviour>(BuildFightStage(root)); }

}  // namespace bw::Core
