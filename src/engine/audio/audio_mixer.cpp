/*
 * Keeps a fixed table of voices, one slot for each voice of the output. Start fills a slot, and
 * the LateUpdate pass begins the sound when its time comes, renews its gain and frees the slot
 * when the sound or its source has ended. Real time alone drives this, so slots also run out
 * without an output.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/async/loop.h"
#include "engine/audio/audio_source.h"

namespace bw {

AudioMixer::AudioMixer() {
  Loop::Current().Every(Phase::LateUpdate, *this, [this] {
    for (int index = 0; index < IAudioOutput::Voices; ++index) Update(index);
  });
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  // The tween walks a copy of the groups, so new names must exist before it is taken. Groups
  // absent from the snapshot return to a shift of 0.
  for (const auto& [name, shift] : snapshot) _groups.try_emplace(name);
  _transition.Kill();
  _transition = tween::Progress(*this, seconds, [this, snapshot, before = _groups](float t) {
    for (const auto& [name, group] : before) {
      _groups[name].shift = Lerp(group.shift, snapshot.contains(name) ? snapshot.at(name) : 0, t);
    }
  });
  _transition.SetEase(Ease::Linear).SetUnscaled();
}

float AudioMixer::Gain(const std::string& group) const {
  const auto found = _groups.find(group);
  const float decibels = found == _groups.end() ? 0 : found->second.volume + found->second.shift;
  // A volume of -6 and a shift of -14 make -20 decibels, a factor of 0.1.
  return decibels <= SilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixer::Start(Voice voice, float delay) {
  voice.startsAt = Time::Realtime() + delay;
  const double length = static_cast<double>(voice.clip->Samples - voice.firstSample) / AudioClip::SampleRate;
  // With 88200 samples, starting at 22050, the length is 1.5 seconds. Infinity makes a loop give
  // way only when every voice loops.
  voice.endsAt = voice.loop ? INFINITY : voice.startsAt + length;

  // A free voice ended at 0. When there is none, the sound nearest its end gives way.
  const auto index = static_cast<int>(std::ranges::min_element(_voices, {}, &Voice::endsAt) - _voices.begin());
  Release(index);
  _voices[index] = std::move(voice);
  Update(index);
}

void AudioMixer::StopAllOf(const AudioSource& source) {
  for (int index = 0; index < IAudioOutput::Voices; ++index) {
    if (_voices[index].source.Get() == &source) Release(index);
  }
}

void AudioMixer::Update(int index) {
  Voice& voice = _voices[index];
  if (!voice.clip || Time::Realtime() < voice.startsAt) return;
  if (!voice.source || Time::Realtime() >= voice.endsAt) return Release(index);
  if (!_output) return;
  _output->SetGain(index, Clamp01(voice.source->Volume * voice.scale * Gain(voice.source->Group)));
  // Without an output this is not reached, so begun stays false and Release sends no Stop. The
  // gain goes first, so that the sound does not start at the slot's previous loudness.
  if (!std::exchange(voice.begun, true)) _output->Start(index, *voice.clip, voice.firstSample, voice.loop);
}

void AudioMixer::Release(int index) {
  if (std::exchange(_voices[index], {}).begun) _output->Stop(index);
}

}  // namespace bw
