// The home scene's pools of interface particles, which last for one visit.
#pragma once

#include <functional>
#include <map>

#include "abilities/effects/object_pool.h"
#include "engine/particles/particle_system.h"

namespace bw::Game {

// An effect that flies to an attractor, and tells its owner when anything has arrived there.
class PooledParticle final : public Component, public IPoolableObject {
 public:
  explicit PooledParticle(ParticleSystem& particleSystem) : _particleSystem(particleSystem) {}

  // `position` is in the world. `onAttracted` is the place to give the particle back to its pool.
  void Init(ParticleAttractor& attractor, Vec2 position, std::function<void()> onAttracted);
  void Reset() override;

 private:
  Ref<ParticleSystem> _particleSystem;
  Ref<ParticleAttractor> _particleAttractor;
  Subscription _arrival;
};

class MetaPoolManager {
 public:
  enum class ParticleType { LevelUp };

  explicit MetaPoolManager(Node& canvasParent) : _canvasParent(canvasParent) { MakeRoot(); }

  // A pool that exists stays as it is.
  void TryCreateParticlePool(ParticleType type, const Prefab& particle, int capacity);
  PooledParticle& GetParticle(ParticleType type) { return _particles.at(type).Get(); }
  void Return(ParticleType type, PooledParticle& particle) { _particles.at(type).Return(particle); }
  void Dispose();

 private:
  void MakeRoot() { _poolObject = _canvasParent->AddChild("MetaPools"); }

  Ref<Node> _canvasParent, _poolObject;
  std::map<ParticleType, ObjectPool<PooledParticle>> _particles;
};

}  // namespace bw::Game
