// Shares the output's voices among the sounds, and gives each the volume of its group. It keeps the sounds' time
// itself, so the game behaves the same with and without a loudspeaker.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "engine/platform/audio_output.h"
#include "engine/tween/tween.h"

namespace bw {

class AudioSource;

// By how many decibels each named group is moved from its own volume.
using MixerSnapshot = std::map<std::string, float>;

class AudioMixer : public Scoped {
 public:
  static constexpr float SilentDecibels = -80;

  AudioMixer();

  // In decibels; a group that was never set is at 0.
  float Volume(const std::string& group) { return _groups[group].volume; }
  void SetVolume(const std::string& group, float decibels) { _groups[group].volume = decibels; }
  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  // What the group's sounds are multiplied by just now.
  float Gain(const std::string& group) const;

 private:
  friend class AudioSource;
  struct Group {
    float volume = 0, shift = 0;
  };
  struct Voice {
    Ref<AudioSource> source;
    Ptr<const AudioClip> clip;
    int firstSample = 0;
    bool loop = false, begun = false;
    float scale = 1;
    // In real time.
    double startsAt = 0, endsAt = 0;
  };

  void Start(Voice voice, float delay);
  void StopAllOf(const AudioSource& source);
  void Update(int index);
  void Release(int index);

  LazyInject<IAudioOutput> _output;
  std::map<std::string, Group> _groups;
  std::array<Voice, IAudioOutput::Voices> _voices;
  Tween _transition;
};

}  // namespace bw
