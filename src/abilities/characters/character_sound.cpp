/*
 * Each cue draws one clip from the combatant's sound set and passes it to the shared battle sound
 * helper; without a set, nothing is drawn or played.
 */
#include "abilities/characters/character_sound.h"

#include "abilities/effects/presentation_data.h"

namespace bw::Game {

void CharacterSoundController::PlayAttackSound() {
  if (_sounds) PlayBattleSound(*_soundManager, _sounds->GetRandomAttackSound());
}

void CharacterSoundController::PlayHitSound() {
  if (_sounds) PlayBattleSound(*_soundManager, _sounds->GetRandomHitSound());
}

void CharacterSoundController::PlayDeathSound() {
  if (_sounds) PlayBattleSound(*_soundManager, _sounds->GetRandomDeathSound());
}

}  // namespace bw::Game
