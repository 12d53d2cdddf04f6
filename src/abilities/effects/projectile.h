// A pooled thing that flies from a shooter to its target with a hit on board. The battle's systems move it and decide
// when it has arrived.
#pragma once

#include <string>

#include "abilities/effects/object_pool.h"
#include "engine/core/ptr.h"

namespace bw {
class ParticleSystem;
class Rig;
class SpriteRenderer;
}  // namespace bw

namespace bw::Game {

class CharacterSoundData;
struct DamageData;

class BaseProjectile : public Component, public IPoolableObject {
 public:
  // Starts the body's animation and the trail.
  virtual void Init();
  void Reset() override;
  // Takes the hit on board and sets out from its author's muzzle, facing its first target.
  void Launch(Ptr<Game::DamageData> hit);
  // Turns its nose towards a point of the world.
  void AimAt(Vec2 target);

  // Each of these may be absent.
  Ref<bw::SpriteRenderer> SpriteRenderer;
  Ref<Rig> SkeletonAnimation;
  std::string AnimationName = "animation";
  Ref<bw::ParticleSystem> ParticleSystem;
  Ptr<CharacterSoundData> SoundData;

  Ptr<Game::DamageData> DamageData;
};

class DefaultProjectile : public BaseProjectile {};

// Spins its picture while it flies, at the same rate whatever the speed of the fight.
class ShurikenProjectile final : public DefaultProjectile {
 public:
  explicit ShurikenProjectile(float degreesPerSecond = 360) : _rotationSpeed(degreesPerSecond) {}
  void Init() override;
  void Reset() override;

 private:
  void OnUpdate() override;

  float _rotationSpeed;
  bool _isActive = false;
};

}  // namespace bw::Game
