// What the simulator has in place of the game's player record, preferences, sound and scene flow.
#pragma once

#include <map>
#include <mutex>

#include "engine/platform/preferences.h"
#include "shell/scenes/scene_flow_manager.h"
#include "state/player/user_controller.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::Core {

// Always a new player, who is never saved.
class MoqUserController final : public IUserController {
 public:
  MoqUserController() { _logger.Log("user logger created"); }

  Ptr<UserData> GetState() const override { return _user; }
  void Init() override;
  Task<> SaveUserData(bool, bool) override { return {}; }
  void FillState() override {}
  void ValidateState() override {}
  bool Reset(IResourceManager&) override { return false; }

 private:
  Inject<IResourceManager> _resourceManager;
  TypedLogger<IUserController> _logger;
  Ptr<UserData> _user;
};

// Kept in memory, because the ones on the disk are the player's.
class MoqPreferences final : public IPreferences {
 public:
  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, std::string value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override {}

 private:
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _values;
};

class MoqSoundManger final : public UI::ISoundManager {
 public:
  void Play(UI::AudioClipType, UI::PlayOptions) override {}
  void ToggleSound() override {}
  void PlayGameMusicAndAmbient() override {}
  CancellationSource PlayPeriodically(std::vector<UI::AudioClipType>, float, UI::PlayOptions, float) override {
    return {};
  }
  void PlayRandom(const std::vector<UI::AudioClipType>&, UI::PlayOptions) override {}
  void StopSoundsByType(UI::AudioMixerType) override {}
  void PlayJingle(UI::AudioClipType) override {}
  Task<> PlayLastPart(UI::AudioClipType, float, UI::PlayOptions) override { return {}; }
};

// Starts in the simulator's scene whoever the player is, asks for no consent and reports nothing.
class BattleSceneFlowManager final : public SceneFlowManager {
 public:
  explicit BattleSceneFlowManager(Node& loadingCanvas) : SceneFlowManager(loadingCanvas) {
    _startScene = Scene::BattleSimulation;
  }

  Task<> PrepareStartSceneAsync() override;
  Task<> TryShowGDPRAsync() override { return {}; }

 private:
  void SendLoadingEvent(std::string_view, Scene) override {}
};

}  // namespace bw::Core
