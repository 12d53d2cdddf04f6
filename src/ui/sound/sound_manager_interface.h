// How every feature plays sound: by naming a clip. Requests are not waited for, and one that would sound too many
// copies of a clip at once is dropped.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/ref.h"
#include "ui/sound/audio_clip_type.h"

namespace bw {
class AudioSource;
}

namespace bw::UI {

struct PlayOptions {
  // Plays once on the caller's own source, to which neither the limit nor the gap applies.
  Ref<AudioSource> audioSource;
  AudioMixerType audioMixerType = AudioMixerType::Sound;
  bool loop = false;
  float delay = 0;
  // How many copies of the clip may sound at once: 3 unless given, but 1 for `PlayRandom`.
  std::optional<int> maxSameClip;
  bool needUseDelayAfterPrevious = false;
  float startTime = 0;
};

class ISoundManager {
 public:
  virtual ~ISoundManager() = default;

  virtual void Play(AudioClipType clip, PlayOptions options = {}) = 0;
  // Switches music and effects together, and saves.
  virtual void ToggleSound() = 0;
  // Starts whichever of the main music and the ambience is not playing.
  virtual void PlayGameMusicAndAmbient() = 0;
  // One of the clips after every `period`, until `maxTime` has passed or the result is cancelled.
  virtual CancellationSource PlayPeriodically(std::vector<AudioClipType> clips, float period, PlayOptions options = {},
                                              float maxTime = std::numeric_limits<float>::max()) = 0;
  virtual void PlayRandom(const std::vector<AudioClipType>& clips, PlayOptions options = {}) = 0;
  virtual void StopSoundsByType(AudioMixerType type) = 0;
  // Lowers the music while the clip plays.
  virtual void PlayJingle(AudioClipType clip) = 0;
  // Plays the clip's final `duration` seconds. Ends once they have begun.
  virtual Task<> PlayLastPart(AudioClipType clip, float duration = 1, PlayOptions options = {}) = 0;
};

}  // namespace bw::UI
