/*
 * Ties a pooled particle to an attractor for one flight, and creates pools by type under a shared
 * root node.
 */
#include "progression/home/meta_pool_manager.h"

namespace bw::Game {

void PooledParticle::Init(ParticleAttractor& attractor, Vec2 position, std::function<void()> onAttracted) {
  _particleAttractor = attractor;
  GetNode().SetPosition(position);
  attractor.AddParticleSystem(*_particleSystem);
  if (onAttracted) _arrival = attractor.Attracted.Subscribe(*this, std::move(onAttracted));
  _particleSystem->Play();
}

// Undoes Init before the next use: a subscription left in place would run the previous owner's
// callback. The attractor is still unset if Init has not run.
void PooledParticle::Reset() {
  _arrival.Dispose();
  if (_particleAttractor) _particleAttractor->RemoveParticleSystem(*_particleSystem);
  _particleSystem->Clear();
  GetNode().SetLocalPosition({});
}

void MetaPoolManager::TryCreateParticlePool(ParticleType type, const Prefab& particle, int capacity) {
  if (_particles.contains(type)) return;
  if (!_poolObject) MakeRoot();
  _particles.try_emplace(type, particle, *_poolObject, capacity);
}

void MetaPoolManager::Dispose() {
  if (_poolObject) _poolObject->Destroy();
}

}  // namespace bw::Game
