// A pooled visual effect. The effect system places one and calls `Init`; its pool calls `Reset`; the two always come
// in pairs. While shown, it draws at its own sorting orders plus that of its character.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "abilities/effects/object_pool.h"
#include "abilities/effects/vfx_data.h"
#include "engine/events/event.h"
#include "ui/sound/audio_clip_type.h"

namespace bw {
class ParticleSystem;
class RigFollower;
class Sorted;
}  // namespace bw

namespace bw::Game {

class CharacterSoundData;

class BaseVfx : public Component, public IPoolableObject {
 public:
  // Unless it has been put on an anchor, an effect with a `RigFollower` follows that bone of its character.
  virtual void Init(bool hasTransform, const std::string& bone);
  void Reset() override;
  // Calls back once the effect may go into its pool, which for most is at once.
  virtual void Hide(std::function<void()> callback) { callback(); }
  UI::AudioClipType GetSound() const;

  // Seconds for which a timed effect stays.
  float MaxDuration = 0;
  Ptr<CharacterSoundData> SoundData;

  // Set by the effect system.
  VFXType Type = VFXType::None;
  Ptr<IBaseCharacterController> BaseCharacter;

 protected:
  void OnCreate() override;

 private:
  void SortingChanged(int order);

  Ref<Node> _home;
  Ref<RigFollower> _boneFollower;
  std::vector<Ref<Sorted>> _renderers;
  Subscription _sorting;
  int _oldSortingOrder = 0;
};

// Restarts its particle systems. Unless the template says otherwise, it lasts as long as the longest of them.
class ParticleVfx final : public BaseVfx {
 public:
  void Init(bool hasTransform, const std::string& bone) override;
  void Reset() override;

 private:
  void OnCreate() override;
  void FindParticles();

  std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace bw::Game
