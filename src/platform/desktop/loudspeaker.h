// Sound through SDL's mixer.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/platform/audio_output.h"

struct Mix_Chunk;

namespace bw {

class Loudspeaker final : public IAudioOutput {
 public:
  // Null when the machine has no sound device.
  static std::unique_ptr<Loudspeaker> Open();
  ~Loudspeaker() override;

  void Start(int voice, const AudioClip& clip, int firstSample, bool loop) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override;

 private:
  Loudspeaker() = default;

  // A voice plays its own copy of the samples, which begins where the sound is to begin.
  struct Playing {
    std::string samples;
    Mix_Chunk* chunk = nullptr;
  };
  std::array<Playing, Voices> _playing;
  bool _paused = false;
};

}  // namespace bw
