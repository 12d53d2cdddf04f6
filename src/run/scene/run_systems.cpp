// What a run's scene loads in advance, and the systems that it runs, in their order.
#include "abilities/characters/character_cards.h"
#include "abilities/runtime/abilities_system.h"
#include "abilities/templates.h"
#include "battle/machine/battle_system.h"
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
#include "engine/async/wait.h"
#include "progression/locations/location_controller.h"
#include "run/cards/cards_controller.h"
#include "run/level/models_controller.h"
#include "run/scene/core_scene_behaviour.h"
#include "run/scene/scenery_systems.h"
#include "run_ui/overlays/damage_panel.h"
#include "run_ui/overlays/enemy_drop.h"
#include "run_ui/overlays/health_bar.h"
#include "run_ui/overlays/status_panel.h"
#include "state/config/conf_content.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

// What any fight may show. Abilities load their own effects.
std::vector<VFXType> PreloadedEffects() {
  using enum VFXType;
  return {LevelUp,
          CommonCard,
          EpicCard,
          LegendaryCard,
          Heal,
          CurseDamage,
          BoneDamage,
          StarsDamage,
          SlimeDamage,
          SlimeBlueDamage,
          GolemDamage,
          GolemFireDamage,
          EntDamage,
          Damage,
          MeleeAttack,
          RageDamage,
          RageAttackHeroMelee,
          RageAttackEnemyMelee,
          RageAttackEnemyRange,
          Revive,
          BoyAttack1,
          BoyAttack2,
          BoyAttack3,
          FirstSkillFire,
          FirstSkillIce,
          FirstSkillCurse,
          FirstSkillPoison,
          FirstSkillWarrior};
}

}  // namespace

// The pool manager is made first, and CreateSystems later dereferences it. The loads go in three
// batches, enemies, events and effects: those within a batch are awaited together, but LoadEvents
// is not even called until the enemies are in. _modelsController must exist by then, since the
// first two batches take their names from it.
Task<> CoreSceneBehaviour::LoadTemplates() {
  _poolManager = Make<Game::PoolManager>(ProjectileTemplates(Resolve<TemplateRegistry>()), *_parts.stage);
  co_await WhenAll(LoadEnemies());
  co_await WhenAll(LoadEvents());
  co_await WhenAll(LoadVfxs(PreloadedEffects()));
}

// Gives one task for each name, in the order of the names. Nothing here drops duplicates, so a
// name listed twice is asked for twice, and a location without enemies gives an empty batch.
std::vector<Task<>> CoreSceneBehaviour::LoadEnemies() {
  std::vector<Task<>> loads;
  for (const std::string& name : _modelsController->GetLocationEnemiesNames()) loads.push_back(_assets.LoadEnemy(name));
  return loads;
}

std::vector<Task<>> CoreSceneBehaviour::LoadEvents() {
  std::vector<Task<>> loads;
  for (const std::string& name : _modelsController->GetLocationEventNames()) loads.push_back(_assets.LoadEvent(name));
  return loads;
}

// The factory logs and constructs the system, and AddSystem puts it at the end of the scene's
// order. The reference that comes back lets CreateSystems hand one system to those made after it.
template <class T, class... Args>
T& CoreSceneBehaviour::Register(Args&&... args) {
  return AddSystem(_systemFactory->Create<T>(std::forward<Args>(args)...));
}

// The order is that of every frame's updates, and of the notifications that several systems share.
void CoreSceneBehaviour::CreateSystems() {
  // Both pointers are dereferenced at once, so the level data must be set and LoadTemplates must
  // have made the pools before this runs.
  Game::LevelData& run = *_levelData;
  Game::PoolManager& pools = *_poolManager;
  // Made ahead of the systems because CharacterDropSystem takes it by reference further down.
  _expController = Make<Game::ExpController>(run, SystemModel().CoreProgressionModel);

  // Kept in a variable because EnemiesSpawnSystem and the cards controller both need it. It
  // therefore has to be registered before them, which also puts its update first in the frame.
  auto& abilities = Register<AbilitiesSystem>(run, *SystemModel().AbilitiesModel, *this);
  Register<EventsSpawnSystem>(*this, *_parts.eventsTransform);
  Register<CharacterHealthSystem>(run);
  // Projectiles are updated ahead of the collisions, so whatever a move changes is there for the
  // collision update of the same frame. The other way round it would be noticed a frame late.
  Register<ProjectileMoveSystem>(run);
  Register<CollisionSystem>(run, pools);
  Register<DamageSystem>(run, *_parts.damageCanvas, pools);
  Register<RageSystem>(run, pools, *this);
  Register<CustomAttackSystem>(run);
  Register<CharacterCardsSystem>(run);
  Register<CharactersTurnSystem>(run);
  Register<EnemiesSpawnSystem>(*_parts.enemiesSpawnPoints, *this, abilities);
  Register<CharactersTimeSystem>(run);
  Register<CharactersMoveSystem>(run);
  Register<EvadeSystem>(run);
  Register<CounterAttackSystem>(run);
  Register<CharactersAttackSystem>(run, pools);
  Register<HealthBarsSystem>(*_parts.healthBarCanvas, run);
  Register<EnemiesDropSystem>(*_parts.dropsCanvas, run);
  Register<CharacterDropSystem>(run, *_expController);
  Register<CompletedLevelSystem>(run);
  Register<VFXSystem>(run, pools);
  // The background goes in as a Ref that may be empty: BackgroundSystem tests it at each blow, not
  // here.
  Register<BackgroundSystem>(run, _background);
  Register<StatusesSystem>(run, *_parts.statusesCanvas);
  // Last in the list, so its update comes after those of the systems above and meets the state
  // they leave in that frame. A system added below it would change the battle only from the next
  // frame on.
  Register<BattleSystem>(*this);

  // There may be no current location. The cards controller then gets 0 in place of the location's
  // CardsFirstShow.
  const Core::ConfLocation* location = Resolve<LocationController>().CurrentConfLocation();
  _cardsController = Make<Game::CardsController>(run, SystemModel(), abilities, Resolve<Core::IUserController>().User(),
                                                 location ? location->CardsFirstShow : 0);
  // These controllers are held in fields and not registered, so they take no place in the order
  // above.
  _reviveController = Make<Game::ReviveController>(*this, run, _rageBackground);
  _reportController = Make<CoreReportController>(run);
}

}  // namespace bw::Game
