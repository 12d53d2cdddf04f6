/*
 * Sends a pooled projectile off and makes it ready for reuse. Launch links the hit and the
 * projectile to each other, places and aims the node, and ends in the virtual Init, so that a
 * derived class starts its own motion there. Reset stops what Init began.
 */
#include "abilities/effects/projectile.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "engine/async/loop.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "run/level/combat_records.h"

namespace bw::Game {

void BaseProjectile::Init() {
  if (SkeletonAnimation) SkeletonAnimation->Play(AnimationName, true);
  if (ParticleSystem) ParticleSystem->Play();
}

void BaseProjectile::Reset() {
  if (SkeletonAnimation) SkeletonAnimation->Stop();
  if (ParticleSystem) ParticleSystem->Clear();
  GetNode().SetLocalPosition({});
}

void BaseProjectile::Launch(Ptr<Game::DamageData> hit) {
  DamageData = std::move(hit);
  DamageData->Projectile = *this;
  // The position has to be set before AimAt, which measures the heading from where the node
  // stands.
  GetNode().SetPosition(DamageData->Author->View()->ShootTransform->Position());
  AimAt(DamageData->GetTargetPos());
  Init();
}

// One that flies to the left is mirrored, not turned on its back.
void BaseProjectile::AimAt(Vec2 target) {
  Node& node = GetNode();
  const Vec2 heading = target - node.Position();
  node.SetLocalRotation(heading.Angle());
  // A heading of (-1, 0) gives half a turn, which alone would show the picture upside down; the y
  // scale of -1 puts it upright again.
  node.SetLocalScale({1, heading.x < 0 ? -1.f : 1.f});
}

void ShurikenProjectile::Init() {
  DefaultProjectile::Init();
  _isActive = true;
}

void ShurikenProjectile::Reset() {
  DefaultProjectile::Reset();
  _isActive = false;
}

void ShurikenProjectile::OnUpdate() {
  if (!_isActive || !SpriteRenderer) return;
  Node& picture = SpriteRenderer->GetNode();
  picture.SetLocalRotation(picture.LocalRotation() + _rotationSpeed * Time::Delta());
}

}  // namespace bw::Game
