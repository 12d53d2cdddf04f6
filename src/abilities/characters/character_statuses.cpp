/*
 * Keeps the statuses in the character's data and carries out their side effects: an enemy's stun
 * is reported to the battle context as it begins and ends, and a freeze stops the skeleton
 * animation until it is removed.
 */
#include "abilities/characters/character_statuses.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/rig/rig.h"
#include "run/level/level_data.h"

namespace bw::Game {

void CharacterStatusController::AddStatus(CharacterStatus status) {
  _character.Data().Statuses.insert(status);
  if (status == CharacterStatus::Stun && _character.IsEnemy()) {
    _levelData.BattleContext.OnEnemyStunEnter(_character.shared_from_this());
  } else if (status == CharacterStatus::Freeze) {
    const float timeScale = std::exchange(_character.View()->SkeletonAnimation->TimeScale, 0);
    // A second freeze finds the scale already at 0 and must not store that, or removal would leave
    // the figure stopped.
    if (timeScale != 0) _cachedTimeScale = timeScale;
  }
}

void CharacterStatusController::RemoveStatus(CharacterStatus status) {
  _character.Data().Statuses.erase(status);
  if (status == CharacterStatus::Stun && _character.IsEnemy()) {
    _levelData.BattleContext.OnEnemyStunExit(_character.shared_from_this());
  } else if (status == CharacterStatus::Freeze) {
    _character.View()->SkeletonAnimation->TimeScale = _cachedTimeScale;
  }
}

bool CharacterStatusController::HasStatus(CharacterStatus status) const {
  return _character.Data().Statuses.contains(status);
}

}  // namespace bw::Game
