/*
 * Turns each request into a mixer voice marked with this source, by which Stop later finds it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

namespace bw {

void AudioSource::Play(float delay) {
  // Ends one-shots and delayed sounds too.
  Stop();
  _mixer->Start({.source = this, .clip = Clip, .firstSample = FirstSample, .loop = Loop}, delay);
}

void AudioSource::PlayOneShot(Ptr<const AudioClip> clip, float volumeScale) {
  _mixer->Start({.source = this, .clip = std::move(clip), .scale = volumeScale}, 0);
}

void AudioSource::Stop() { _mixer->StopAllOf(*this); }

}  // namespace bw
