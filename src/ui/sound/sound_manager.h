// The one sound service. It loads a clip on first use, limits how many copies of it sound at once, lowers the music
// under a jingle, and mutes the mixer's groups as the player's switches say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/hooks.h"
#include "engine/json/record.h"
#include "engine/scene/node.h"
#include "shell/logging/logger.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw {
class AudioMixer;
class IClock;
}  // namespace bw
namespace bw::Core {
class IResourceManager;
class IUserController;
}  // namespace bw::Core

namespace bw::UI {

struct AudioClipConfig {
  AudioClipType ClipType = AudioClipType::None;
  float Volume = 1;
  BW_RECORD(ClipType, Volume);
};

struct SoundManagerConfig {
  const AudioClipConfig* GetClipConfigByType(AudioClipType clipType) const;

  std::vector<AudioClipConfig> Clips;
  BW_RECORD(Clips);
};

class SoundManager final : public Component, public ISoundManager, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  void Play(AudioClipType clip, PlayOptions options = {}) override;
  void ToggleSound() override;
  void PlayGameMusicAndAmbient() override;
  CancellationSource PlayPeriodically(std::vector<AudioClipType> clips, float period, PlayOptions options = {},
                                      float maxTime = std::numeric_limits<float>::max()) override;
  void PlayRandom(const std::vector<AudioClipType>& clips, PlayOptions options = {}) override;
  void StopSoundsByType(AudioMixerType type) override;
  void PlayJingle(AudioClipType clip) override;
  Task<> PlayLastPart(AudioClipType clip, float duration = 1, PlayOptions options = {}) override;

  // Loops the clip for `duration` seconds.
  Task<> PlayLoop(AudioClipType clip, float duration, PlayOptions options = {}, float volume = 1);
  void FadeInAndPlaySound(AudioClipType clip, PlayOptions options = {}, float duration = 0.5f, float volume = 1);
  Task<> FadeOutAndStopSound(AudioClipType clip, float duration = 0.5f);
  // One sound after another.
  Task<> FadeOutAndStopSoundByType(AudioMixerType type, float duration = 0.5f);
  void StopAllSounds();
  bool IsPlaying(AudioClipType clip) const;

  // Whether the clip's samples could be read in time. Each frame `progress` hears the share of that time that is gone.
  Task<bool> LoadAudioAsync(Ptr<const AudioClip> clip, float timeoutSeconds = 5,
                            std::function<void(float)> progress = {});
  void InstantiateAudioClips();
  static AudioClipType GetClipType(const std::string& clipName);
  // The name of the mixer's group, and of its volume.
  static std::string GetAudioMixerGroup(AudioMixerType type);

 private:
  struct Sound {
    Ref<bw::AudioSource> AudioSource;
    AudioClipType ClipType;
    AudioMixerType Group;
  };

  void OnInit();
  void UpdateAudioSources();
  Ptr<const AudioClip> GetAudioClip(AudioClipType clip);
  float VolumeOf(AudioClipType clip) const;
  Task<> PlayAsync(AudioClipType clip, PlayOptions options);
  Task<> PlaySeries(std::vector<AudioClipType> clips, float period, PlayOptions options, float maxTime,
                    CancellationToken token);
  Task<> DuckMusicDuring(AudioClipType clip);
  // Empty when the sound is refused.
  Ref<AudioSource> CreateSoundByType(AudioClipType clip, const PlayOptions& options);
  bool EarlyToPlay(AudioClipType clip);
  Task<> Complete(Ref<AudioSource> source, float duration);
  Task<> FadeOutAndStop(Ref<AudioSource> source, float duration);
  void Forget(const Ref<AudioSource>& source);

  Inject<AudioMixer> _audioMixer;
  Inject<IClock> _clock;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::IUserController> _userController;
  Core::TypedLogger<SoundManager> _logger;

  Node& _musicSourceLocation = GetNode().AddChild("Music");
  Node& _sfxSourceLocation = GetNode().AddChild("Effects");
  SoundManagerConfig _soundManagerConfig;
  std::map<AudioClipType, Ptr<const AudioClip>> _clips;
  std::vector<Sound> _playingSound;
  std::map<AudioClipType, int64_t> _previousSoundPlayTime;
  Task<> _ducking;
};

}  // namespace bw::UI
