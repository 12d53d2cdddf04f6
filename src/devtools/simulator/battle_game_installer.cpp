#include "devtools/simulator/battle_game_installer.h"

#include "devtools/simulator/battle_scene_behaviour.h"
#include "devtools/simulator/stand_ins.h"
#include "devtools/simulator/test_battles.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/container.h"
#include "engine/events/signal_bus.h"
#include "progression/equipment/equip_controller.h"
#include "progression/locations/location_controller.h"
#include "progression/stats/stats_controller.h"
#include "progression/tasks/achievements_controller.h"
#include "progression/tasks/daily_quests_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "run/elixirs/elixirs_controller.h"
#include "shell/frame/coroutine_helper.h"
#include "shell/startup/game_installer.h"
#include "ui/views/views_installer.h"

namespace bw::Core::BattleGameInstaller {
namespace {

void BindFightControllers(Container& container) {
  container.BindSelf<Game::RewardController>();
  container.BindSelf<Game::LocationController>();
  container.BindSelf<Game::UpgradesController>();
  container.BindSelf<Game::EquipController>();
  container.BindSelf<Game::StatsController>();
  container.BindSelf<Game::DailyQuestsController>();
  container.BindSelf<Game::AchievementsController>();
  container.BindInterface<Game::IElixirsController, Game::ElixirsController>();
}

// Of two rows for one interface, the later holds.
void BindStandIns(Container& container) {
  // Bound under its own type as well, because the battle scene resolves it as
  // BattleConfigsController to read the list of test battles.
  container.BindInterfacesAndSelf<BattleConfigsController, ConfigsController, IConfigsController>();
  container.BindInterface<IUserController, MoqUserController>();
  container.BindInterface<IPreferences, MoqPreferences>();
  container.BindInterface<UI::ISoundManager, MoqSoundManger>();
  // The canvas is resolved inside the factory, so it is needed only when the manager is made, not
  // while the rows are being bound.
  container.BindInterface<ISceneFlowManager, BattleSceneFlowManager>().From(
      [] { return std::make_unique<BattleSceneFlowManager>(Resolve<UI::LoadingCanvas>().GetNode()); });
}

}  // namespace

void Install(Container& container, SimulatorSettings settings) {
  SetUpProcess();
  container.BindSelf<SignalBus>();
  // Eager, because its constructor begins the start-up and must not wait until something asks for
  // it. The factory holds its own copy of the settings, as it may run after Install has returned.
  container.BindSelf<BattleRunner>().From([settings] { return std::make_unique<BattleRunner>(settings); }).Eager();
  BindTemplates(container);
  // Resolves in the midst of binding, so whatever the registry needs must be bound above this
  // line.
  container.Resolve<TemplateRegistry>().Add(EnumName(Scene::BattleSimulation), "core", BuildBattleScene);
  BindCoreServices(container);
  BindStatistics(container);
  BindFightControllers(container);
  BindVisual(container);
  BindExternal(container);
  BindStandIns(container);
  BindCheats(container);
  container.BindSelf<CoroutineHelper>().Eager();
}

}  // namespace bw::Core::BattleGameInstaller
