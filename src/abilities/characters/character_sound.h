// Plays a combatant's sounds from the table of its view, if it has one.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ptr.h"

namespace bw::UI {
class ISoundManager;
}

namespace bw::Game {

class CharacterSoundData;

class CharacterSoundController {
 public:
  explicit CharacterSoundController(Ptr<CharacterSoundData> sounds) : _sounds(std::move(sounds)) {}

  void PlayAttackSound();
  // Of its own blow landing.
  void PlayHitSound();
  void PlayDeathSound();

 private:
  Ptr<CharacterSoundData> _sounds;
  Inject<UI::ISoundManager> _soundManager;
};

}  // namespace bw::Game
