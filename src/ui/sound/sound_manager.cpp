/*
 * Plays sounds through audio sources that it makes, tracks and removes. Play starts a task that
 * finds the clip in the _clips cache or the assets and lets CreateSoundByType refuse it or start a
 * source, which Complete later removes. The list _playingSound is behind the same-clip limit,
 * IsPlaying and the methods that stop or fade, so a sound on a caller's own source, which is not
 * listed, is out of their reach. Initialize must be called first, since it subscribes OnInit,
 * which sets the mixer's levels and reads the clips' volumes.
 */
#include "ui/sound/sound_manager.h"

#include "engine/async/wait.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/random.h"
#include "engine/json/serialize.h"
#include "engine/platform/clock.h"
#include "shell/startup/base_controller.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "state/resources/resource_manager.h"

namespace bw::UI {
namespace {

constexpr auto MusicVolumeName = "MusicVolume", SfxVolumeName = "SfxVolume", AmbienceVolumeName = "AmbienceVolume";

// In decibels. The effects leave room for a fight's many sounds to add up.
constexpr float MusicDefaultVolume = -11, SfxDefaultVolume = -6, AmbienceDefaultVolume = -17;
constexpr float MuteVolume = AudioMixer::SilentDecibels;
const MixerSnapshot DefaultSnapshot, MusicDownSnapshot{{MusicVolumeName, -12}};
constexpr float SnapshotTransitionTime = 0.5f, FirstTransitionTime = 0.1f;

// Used when the caller sets no maxSameClip: with three copies listed, a fourth is dropped.
// PlayLoop and PlayRandom use 1 instead.
constexpr int DefaultSameClipLimit = 3;
// The least time between two starts of a clip, in milliseconds.
const std::map<AudioClipType, int> SoundDelayAfterPrevious{{AudioClipType::falling, 80}};

AudioClipType PickOne(const std::vector<AudioClipType>& clips) {
  return clips.at(Random::Cosmetic().Int(0, static_cast<int>(clips.size())));
}

// Needs Clip to be set already. Zero, a negative time or one at or past the clip's end changes
// nothing.
void SetupStartTime(AudioSource& source, float seconds) {
  if (seconds <= 0 || seconds >= source.Clip->Length()) return;
  source.Stop();
  source.FirstSample = std::min(TruncateToInt(AudioClip::SampleRate * seconds), source.Clip->Samples - 1);
}

void FadeTo(AudioSource& source, float volume, float seconds) {
  tween::Number(source, source.Volume, volume, seconds, [&source](float value) { source.Volume = value; });
}

}  // namespace

// None gets no config even if the list has an entry for it, and of duplicates the first counts.
// The pointer leads into Clips, so it lasts only as long as that list is unchanged.
const AudioClipConfig* SoundManagerConfig::GetClipConfigByType(AudioClipType clipType) const {
  const auto found = std::ranges::find(Clips, clipType, &AudioClipConfig::ClipType);
  return clipType == AudioClipType::None || found == Clips.end() ? nullptr : &*found;
}

void SoundManager::Initialize() { Core::LifecycleEvents::OnInit.Subscribe(*this, &SoundManager::OnInit); }

void SoundManager::OnInit() {
  UpdateAudioSources();
  constexpr auto ConfigName = "SoundManagerConfig";
  // Without this text the config stays as it is, and VolumeOf gives 1 for a clip that has no
  // entry.
  if (const auto text = _resourceManager->GetModelText(ConfigName, Core::ResourceGroup::configs)) {
    _soundManagerConfig = FromJson<SoundManagerConfig>(*text, ConfigName);
  }
  _audioMixer->TransitionTo(DefaultSnapshot, FirstTransitionTime);
}

// Once the scope has ended, CreateSoundByType returns null, so a task that is still running cannot
// start another source.
void SoundManager::Dispose() {
  StopAllSounds();
  GetScope().End();
}

void SoundManager::ToggleSound() {
  Core::UserData& state = _userController->User();
  // Both flags take the opposite of the music flag, so they come back into step: with music on and
  // effects off, both end up off, and the next call turns both on.
  state.IsActiveSFX = state.IsActiveMusic = !state.IsActiveMusic;
  _userController->SaveUserData(true, true);
  UpdateAudioSources();
}

// Changes levels and stops nothing, so a loop runs on unheard and is audible again once its flag
// is back on. Ambience follows the effects flag.
void SoundManager::UpdateAudioSources() {
  const Core::UserData& state = _userController->User();
  _audioMixer->SetVolume(MusicVolumeName, state.IsActiveMusic ? MusicDefaultVolume : MuteVolume);
  _audioMixer->SetVolume(SfxVolumeName, state.IsActiveSFX ? SfxDefaultVolume : MuteVolume);
  _audioMixer->SetVolume(AmbienceVolumeName, state.IsActiveSFX ? AmbienceDefaultVolume : MuteVolume);
}

void SoundManager::Play(AudioClipType clip, PlayOptions options) { PlayAsync(clip, std::move(options)); }

// A task, so that a missing clip is logged instead of stopping whoever asked for a sound.
Task<> SoundManager::PlayAsync(AudioClipType clip, PlayOptions options) {
  if (clip == AudioClipType::None) co_return;
  // A caller's own source skips the same-clip limit, the delay and the gap between starts.
  if (AudioSource* own = options.audioSource.Get()) {
    own->Clip = GetAudioClip(clip);
    own->Volume = VolumeOf(clip);
    SetupStartTime(*own, options.startTime);
    own->PlayOneShot(own->Clip, own->Volume);
  } else if (const Ref<AudioSource> source = CreateSoundByType(clip, options); source && !options.loop) {
    // Not awaited. A clip of 2 s with a delay of 0.5 is removed after 2.5 s. A loop gets no such
    // timer and lasts until something stops it.
    Complete(source, source->Clip->Length() + std::max(options.delay, 0.f));
  }
}

Task<> SoundManager::PlayLoop(AudioClipType clip, float duration, PlayOptions options, float volume) {
  if (clip == AudioClipType::None) co_return;
  options.loop = true;
  // One copy by default, so asking again while the loop is listed starts nothing.
  options.maxSameClip = options.maxSameClip.value_or(1);
  if (AudioSource* own = options.audioSource.Get()) {
    own->Clip = GetAudioClip(clip);
    own->Play();
  } else if (const Ref<AudioSource> source = CreateSoundByType(clip, options)) {
    // Replaces the configured volume that CreateSoundByType has just set.
    source->Volume = volume;
    Complete(source, duration);
  }
}

Ref<AudioSource> SoundManager::CreateSoundByType(AudioClipType clip, const PlayOptions& options) {
  // Fetched before the checks, so a missing clip throws before a source is added or a start time
  // recorded.
  const Ptr<const AudioClip> audio = GetAudioClip(clip);
  if (std::ranges::count(_playingSound, clip, &Sound::ClipType) >= options.maxSameClip.value_or(DefaultSameClipLimit)) {
    return nullptr;
  }
  // EarlyToPlay records a start, so it comes after the limit: a clip refused for having too many
  // copies does not hold back the next try.
  if ((options.needUseDelayAfterPrevious && EarlyToPlay(clip)) || GetScope().Ended()) return nullptr;

  // Ambience sources sit on the effects node too; the group is what gives them their own level.
  Node& location = options.audioMixerType == AudioMixerType::Music ? _musicSourceLocation : _sfxSourceLocation;
  auto& source = location.Add<AudioSource>();
  source.Group = GetAudioMixerGroup(options.audioMixerType);
  source.Loop = options.loop;
  source.Clip = audio;
  source.Volume = VolumeOf(clip);
  SetupStartTime(source, options.startTime);
  source.Play(std::max(options.delay, 0.f));
  _playingSound.push_back({source, clip, options.audioMixerType});
  return source;
}

// With a gap of 80 and a start at 1000, a call at 1050 is refused and one at 1080 plays. A refusal
// leaves the recorded time alone, so a steady stream of calls is thinned out, not silenced. A clip
// without an entry in the table throws, so add one before using needUseDelayAfterPrevious with it.
bool SoundManager::EarlyToPlay(AudioClipType clip) {
  const auto gap = SoundDelayAfterPrevious.find(clip);
  if (gap == SoundDelayAfterPrevious.end()) {
    throw std::invalid_argument("this audioClipType not added in _soundDelayAfterPrevious");
  }
  const int64_t now = _clock->UnixMilliseconds();
  const auto previous = _previousSoundPlayTime.find(clip);
  if (previous != _previousSoundPlayTime.end() && gap->second > now - previous->second) return true;
  _previousSoundPlayTime[clip] = now;
  return false;
}

Task<> SoundManager::Complete(Ref<AudioSource> source, float duration) {
  co_await DelayRealtime(duration);
  Forget(source);
  // StopSoundsByType may have removed the source during the wait.
  if (source) source->Remove();
}

void SoundManager::Forget(const Ref<AudioSource>& source) {
  std::erase_if(_playingSound, [&](const Sound& sound) { return sound.AudioSource == source; });
}

// The limit counts copies of one clip, so two different clips of the list may still overlap. An
// empty list plays nothing.
void SoundManager::PlayRandom(const std::vector<AudioClipType>& clips, PlayOptions options) {
  options.maxSameClip = options.maxSameClip.value_or(1);
  if (!clips.empty()) Play(PickOne(clips), std::move(options));
}

// Returns at once. Cancelling the returned source ends the series; a sound that has already
// started plays on.
CancellationSource SoundManager::PlayPeriodically(std::vector<AudioClipType> clips, float period, PlayOptions options,
                                                  float maxTime) {
  const CancellationSource stop;
  PlaySeries(std::move(clips), period, std::move(options), maxTime, stop.Token());
  return stop;
}

Task<> SoundManager::PlaySeries(std::vector<AudioClipType> clips, float period, PlayOptions options, float maxTime,
                                CancellationToken token) {
  // The wait comes before the sound: a period of 1 and a maxTime of 3 play at about 1, 2 and 3 s,
  // with nothing at 0.
  for (float time = 0; time < maxTime; time += period) {
    co_await DelayUnscaled(period, token);
    Play(PickOne(clips), options);
  }
}

Task<> SoundManager::PlayLastPart(AudioClipType clip, float duration, PlayOptions options) {
  // The last 3 s of a 10 s clip start at 7. A duration longer than the clip gives 0, which plays
  // it whole.
  options.startTime = std::max(GetAudioClip(clip)->Length() - duration, 0.f);
  Play(clip, std::move(options));
  co_return;
}

void SoundManager::PlayGameMusicAndAmbient() {
  if (!IsPlaying(AudioClipType::Sound_ForestAmbience_Loop)) {
    Play(AudioClipType::Sound_ForestAmbience_Loop, {.audioMixerType = AudioMixerType::Ambience, .loop = true});
  }
  // Music that is already the main loop goes on without a restart; any other listed music is
  // stopped first.
  if (IsPlaying(AudioClipType::Music_Main_Loop)) return;
  StopSoundsByType(AudioMixerType::Music);
  Play(AudioClipType::Music_Main_Loop, {.audioMixerType = AudioMixerType::Music, .loop = true});
}

void SoundManager::PlayJingle(AudioClipType clip) {
  Play(clip);
  // The earlier jingle's wait has to be dropped, or it would bring the music back up in the middle
  // of this one.
  _ducking.Cancel();
  _ducking = DuckMusicDuring(clip);
}

Task<> SoundManager::DuckMusicDuring(AudioClipType clip) {
  const float length = GetAudioClip(clip)->Length();
  _audioMixer->TransitionTo(MusicDownSnapshot, SnapshotTransitionTime);
  co_await DelayUnscaled(length);
  _audioMixer->TransitionTo(DefaultSnapshot, SnapshotTransitionTime);
}

void SoundManager::StopSoundsByType(AudioMixerType type) {
  // Goes over a copy, because Forget erases from _playingSound and would invalidate the loop's
  // iterators.
  for (const Sound& sound : std::vector(_playingSound)) {
    if (sound.Group != type) continue;
    Forget(sound.AudioSource);
    sound.AudioSource->Stop();
    sound.AudioSource->Remove();
  }
}

void SoundManager::StopAllSounds() {
  for (const Sound& sound : std::exchange(_playingSound, {})) sound.AudioSource->Stop();
}

void SoundManager::FadeInAndPlaySound(AudioClipType clip, PlayOptions options, float duration, float volume) {
  Play(clip, std::move(options));
  for (const Sound& sound : _playingSound) {
    if (sound.ClipType == clip) FadeTo(*sound.AudioSource, volume, duration);
  }
}

// Takes the first listed copy of the clip; if there is none, the returned task is empty.
Task<> SoundManager::FadeOutAndStopSound(AudioClipType clip, float duration) {
  const auto sound = std::ranges::find(_playingSound, clip, &Sound::ClipType);
  return sound == _playingSound.end() ? Task<>() : FadeOutAndStop(sound->AudioSource, duration);
}

// The fades run one after another, so two sources at 0.5 s each take about 1 s. The copy stays
// valid across the waits, and a source removed in the meantime is skipped.
Task<> SoundManager::FadeOutAndStopSoundByType(AudioMixerType type, float duration) {
  for (const Sound& sound : std::vector(_playingSound)) {
    if (sound.Group == type && sound.AudioSource) co_await FadeOutAndStop(sound.AudioSource, duration);
  }
}

Task<> SoundManager::FadeOutAndStop(Ref<AudioSource> source, float duration) {
  FadeTo(*source, 0, duration);
  // Forgotten before the fade ends, so IsPlaying is false at once and the clip can start anew
  // while the old copy dies away.
  Forget(source);
  return Complete(source, duration);
}

bool SoundManager::IsPlaying(AudioClipType clip) const {
  return std::ranges::find(_playingSound, clip, &Sound::ClipType) != _playingSound.end();
}

// A clip is built on first use and shared from then on. A name without an asset throws, and
// nothing is cached for it.
Ptr<const AudioClip> SoundManager::GetAudioClip(AudioClipType clip) {
  if (const auto cached = _clips.find(clip); cached != _clips.end()) return cached->second;
  const auto* asset = Assets().Find<SoundAsset>(EnumName(clip));
  if (!asset) throw std::runtime_error(Format("sound : {0} not found", clip));
  return _clips[clip] = Make<AudioClip>(*asset);
}

float SoundManager::VolumeOf(AudioClipType clip) const {
  const AudioClipConfig* config = _soundManagerConfig.GetClipConfigByType(clip);
  return config ? config->Volume : 1;
}

// Fills the cache ahead of use. The comparison is by value, so core is skipped along with None.
void SoundManager::InstantiateAudioClips() {
  for (const AudioClipType clip : EnumValues<AudioClipType>()) {
    if (clip != AudioClipType::None) GetAudioClip(clip);
  }
}

// Tells whether the clip's file can be read within the timeout and holds more than a header. A
// null clip, a timeout and a failed read all give false.
Task<bool> SoundManager::LoadAudioAsync(Ptr<const AudioClip> clip, float timeoutSeconds,
                                        std::function<void(float)> progress) {
  if (!clip) {
    _logger.LogError("AudioClip not assigned!");
    co_return false;
  }
  try {
    // The asset is copied into the lambda, so the worker does not use the clip itself.
    const Task<bool> read = RunOnWorker([file = *clip->Asset] { return file.Read().size() > AudioClip::HeaderBytes; });
    for (float elapsed = 0; !read.Done() && elapsed < timeoutSeconds;) {
      co_await NextFrame();
      elapsed += Time::Delta();
      // A share of the timeout, not of the bytes read: 1 s into a timeout of 4 reports 0.25, and a
      // quick read may finish well below 1.
      if (progress) progress(elapsed / timeoutSeconds);
    }
    co_return read.Done() && read.Result();
  } catch (const std::exception& error) {
    _logger.LogError("Audio load error: {0}", error.what());
    co_return false;
  }
}

// An unknown name is logged and becomes None, which Play ignores.
AudioClipType SoundManager::GetClipType(const std::string& clipName) {
  const auto clip = ParseEnum<AudioClipType>(clipName);
  if (!clip) Log::Error("В списке клипов саунд менеджера нет: " + clipName + "!!!");
  return clip.value_or(AudioClipType::None);
}

// A group goes by the same name as the volume that UpdateAudioSources sets for it.
std::string SoundManager::GetAudioMixerGroup(AudioMixerType type) {
  if (type == AudioMixerType::Ambience) return AmbienceVolumeName;
  return type == AudioMixerType::Music ? MusicVolumeName : SfxVolumeName;
}

}  // namespace bw::UI
