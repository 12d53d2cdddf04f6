/*
 * Gives the view its current skin, copies the player's character record, replaces the copy's base
 * stats with the computed ones and starts the controller on that copy.
 */
#include "run/scene/run_hero.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/json/deep_copy.h"
#include "progression/equipment/equip_controller.h"
#include "progression/stats/stats_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Game {

Ptr<CoreCharacterController> CreateRunHero(BaseCoreSceneBehaviour& scene, BaseCharacter& view) {
  view.SetSkin(Resolve<EquipController>().GetCurrentSkin());

  // The copy must come before the stats are written: on the saved record itself, this run's totals
  // would become the input of GetAllStats for the next run.
  const Ptr<CharacterData> data = DeepCopy(Resolve<Core::IUserController>().User().CharacterData);
  data->BaseStatsData = Resolve<StatsController>().GetAllStats(data->BaseStatsData);
  const auto hero = Make<CoreCharacterController>(view, scene.LevelData(), scene);
  hero->Init(data);
  return hero;
}

}  // namespace bw::Game
