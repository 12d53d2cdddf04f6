// What a figure, an effect or a projectile looks and sounds like: which clips serve which animation, and which sounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "abilities/effects/vfx_data.h"
#include "engine/json/record.h"
#include "shell/util/random_choice.h"
#include "ui/sound/audio_clip_type.h"

namespace bw::UI {
class ISoundManager;
}

namespace bw::Game {

// An animation's clips are used in turn, by all the figures that share the table.
class CharacterAnimationData {
 public:
  struct AnimationEntry {
    AnimationKey Key = AnimationKey::None;
    std::vector<std::string> Animations;
    // The effect that goes with the clip of the same index, if any.
    std::vector<VFXType> VFXTypes;
    int CurrentIndex = 0;

    BW_RECORD(Key, Animations, VFXTypes);
  };

  // The first entry of a key counts.
  explicit CharacterAnimationData(const std::vector<AnimationEntry>& entries);

  // These three are empty for a key without clips.
  std::vector<std::string> GetAnimations(AnimationKey key) const;
  std::string GetAnimation(AnimationKey key);
  std::string GetLastPlayedAnimation(AnimationKey key) const;
  VFXType GetLastPlayedVfx(AnimationKey key) const;
  // Of the clip last handed out; -1 for a key without clips.
  int GetPreviousIndex(AnimationKey key) const;

 private:
  OrderedMap<AnimationKey, AnimationEntry> _animations;
};

// Each list is drawn from without repetition. An empty one gives silence.
class CharacterSoundData {
 public:
  struct Lists {
    std::vector<UI::AudioClipType> Attack, Hit, Death;

    BW_RECORD(Attack, Hit, Death);
  };

  explicit CharacterSoundData(const Lists& lists);

  UI::AudioClipType GetRandomAttackSound() { return Draw(_attack); }
  UI::AudioClipType GetRandomHitSound() { return Draw(_hit); }
  UI::AudioClipType GetRandomDeathSound() { return Draw(_death); }

 private:
  using Picker = std::optional<Core::RandomList<UI::AudioClipType>>;
  static UI::AudioClipType Draw(Picker& picker) {
    return picker ? picker->GetRandomElement() : UI::AudioClipType::None;
  }

  Picker _attack, _hit, _death;
};

// Fights are busy, so more copies of a clip may sound at once than elsewhere.
void PlayBattleSound(UI::ISoundManager& soundManager, UI::AudioClipType clip);

}  // namespace bw::Game
