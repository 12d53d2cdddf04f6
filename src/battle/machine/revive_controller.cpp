/*
 * Checks whether a revive is allowed and brings the character back. Both ways share Raise and
 * differ in the price and in the health given. The caller asks first, because the revives do not
 * check again.
 */
#include "battle/machine/revive_controller.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_stats.h"
#include "battle/machine/rage_background.h"
#include "engine/async/wait.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"
#include "services/ads/advertising_controller.h"

namespace bw::Game {

bool ReviveController::CanRevive(const IBaseCharacterController& character) const {
  // Two limits apply: the count must be below its maximum, and a charge must be left.
  return character.GetStatValue(StatName::ReviveCount) < character.GetStatValue(StatName::ReviveMaxCount) &&
         character.GetStatValue(StatName::Revive) >= 1;
}

bool ReviveController::CanReviveForAd() const {
  // Once the ad has been shown in this run, the ad service is not asked.
  if (_levelData.LevelState.ReviveAdShown) return false;
  return _advertisingController->AdPlacementAvailable(
      _advertisingController->GetPlacementState<Core::LoseRespawnAdState>());
}

Task<> ReviveController::Revive(Ptr<IBaseCharacterController> character) {
  // The charge is spent before the wait, not when the animation ends.
  character->StatsController().ApplyStat(StatName::Revive, -1);
  return Raise(character, character->GetStatValue(StatName::ReviveMaxHp));
}

Task<> ReviveController::ReviveForAd(Ptr<IBaseCharacterController> character) {
  constexpr float HealthShare = 0.5f;
  return Raise(std::move(character), HealthShare);
}

Task<> ReviveController::Raise(Ptr<IBaseCharacterController> character, float healthShare) {
  ICharacterData& data = character->Data();
  // The character is active and no longer dying during the first wait, but its health is restored
  // only after it.
  data.IsDying = false;
  data.Died = false;
  data.SetActive(true);
  _rageBackground->ShowRevive(_levelData.TimeConfig.TimeMultiplier());
  co_await Delay(_levelData.TimeConfig.TimeMultiplier() * CoreConstants::DelayBeforeRevive);

  // With a maximum of 200 and a share of 0.5, the character returns with 100.
  data.Stat(StatName::CurrentHealth).Set(character->GetStatValue(StatName::MaxHealth) * healthShare);
  character->AnimationController().ReviveAnimation();
  _levelData.VFXManager.AddVFX({.Type = VFXType::Revive,
                                .BaseCharacter = character,
                                .Transform = character->GetTransform(CharacterTransform::Legs)});
  co_await Delay(_levelData.TimeConfig.TimeMultiplier() * CoreConstants::ReviveAnimationDelay);
}

}  // namespace bw::Game
