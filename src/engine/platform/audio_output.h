// The loudspeaker. Where there is none, nothing is bound to this and the game runs silent.
#pragma once

namespace bw {

struct AudioClip;

class IAudioOutput {
 public:
  static constexpr int Voices = 32;

  virtual ~IAudioOutput() = default;
  // Replaces whatever that voice is playing.
  virtual void Start(int voice, const AudioClip& clip, int firstSample, bool loop) = 0;
  // From 0 to 1.
  virtual void SetGain(int voice, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace bw
