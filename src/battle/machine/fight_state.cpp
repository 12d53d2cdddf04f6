/*
 * Gives the fight's handlers shared access to the hero, the turn and the enemies, read anew from
 * the level data at each call.
 */
#include "battle/machine/fight_state.h"

#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

FightStateHandler::FightStateHandler(BaseBattleSystem& battleSystem, BaseCoreSceneBehaviour& scene)
    : BaseBattleStateHandler(battleSystem, scene.LevelData()), _scene(scene) {}

CoreCharacterController& FightStateHandler::Hero() const { return *_levelData.LevelState.Character; }

Ptr<IBaseCharacterController> FightStateHandler::TurnCharacter() const {
  return _levelData.LevelState.TurnCharacter.Value();
}

// A dying enemy no longer counts, even while it is still active.
bool FightStateHandler::AnyEnemyLives() const {
  return std::ranges::any_of(_levelData.EnemiesManager.Enemies,
                             [](const auto& enemy) { return enemy->Data().IsActive() && !enemy->Data().IsDying; });
}

void FightStateHandler::CheckDeath() {
  // Cleared first, so turn selection after a revive reports no turn end.
  _levelData.LevelState.TurnCharacter.Set(nullptr);
  _battleSystem.ChangeState(BattleState::DeathCheck);
}

}  // namespace bw::Game
