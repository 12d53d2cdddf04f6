// Plays clips through the mixer. Its sounds end when it is destroyed.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/scene/component.h"

namespace bw {

class AudioMixer;

class AudioSource final : public Component {
 public:
  // Plays `Clip` from `FirstSample`, in place of all that the source is playing.
  void Play(float delay = 0);
  // Plays a clip once, on top of whatever else.
  void PlayOneShot(Ptr<const AudioClip> clip, float volumeScale = 1);
  void Stop();

  Ptr<const AudioClip> Clip;
  std::string Group;
  float Volume = 1;
  int FirstSample = 0;
  bool Loop = false;

 private:
  Inject<AudioMixer> _mixer;
};

}  // namespace bw
