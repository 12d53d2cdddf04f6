/*
 * Plays each voice on the mixer channel of the same number, from a private copy of the clip's
 * samples. Start replaces whatever the voice was playing, and Stop releases it; the mixer reads
 * the copy directly, so it must stay untouched until the channel is halted.
 */
#include "platform/desktop/loudspeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace bw {
namespace {

constexpr int BufferSamples = 1024;

}  // namespace

std::unique_ptr<Loudspeaker> Loudspeaker::Open() {
  // No change of format is allowed, so the baked samples play as they are.
  if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16LSB, 1, BufferSamples, nullptr, 0) != 0) {
    Log::Info(Format("No sound: {0}", Mix_GetError()));
    return nullptr;
  }
  Mix_AllocateChannels(Voices);
  return std::unique_ptr<Loudspeaker>(new Loudspeaker());
}

Loudspeaker::~Loudspeaker() {
  for (int voice = 0; voice < Voices; ++voice) Stop(voice);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Loudspeaker::Start(int voice, const AudioClip& clip, int firstSample, bool loop) {
  Stop(voice);
  // Of samples A B C D with firstSample 1, the rotation makes B C D A. A loop repeats all four, so
  // it wraps round to the true beginning; a single play drops the last one and ends after D.
  auto& [samples, chunk] = _playing.at(voice);
  samples = clip.Asset->Read().substr(AudioClip::HeaderBytes);
  const size_t skipped = std::min(static_cast<size_t>(firstSample) * AudioClip::BytesPerSample, samples.size());
  std::rotate(samples.begin(), samples.begin() + skipped, samples.end());
  if (!loop) samples.resize(samples.size() - skipped);
  chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size()));
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void Loudspeaker::SetGain(int voice, float gain) { Mix_Volume(voice, RoundToInt(gain * MIX_MAX_VOLUME)); }

// The order matters: the chunk only points into the samples, so the channel is halted and the
// chunk freed before the string goes. A voice that never played has a null chunk, which the mixer
// accepts.
void Loudspeaker::Stop(int voice) {
  Mix_HaltChannel(voice);
  Mix_FreeChunk(_playing.at(voice).chunk);
  _playing.at(voice) = {};
}

void Loudspeaker::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace bw
