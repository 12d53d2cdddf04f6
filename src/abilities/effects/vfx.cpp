/*
 * Ties a pooled effect to one character for as long as it is shown. OnCreate gathers the renderers
 * once, Init adds the character's sorting order to theirs and listens for changes, and Reset takes
 * that back and returns the node to its first parent. BaseCharacter must be set before Init, which
 * reads the character's view.
 */
#include "abilities/effects/vfx.h"

#include "abilities/characters/character_controller.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/presentation_data.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_follower.h"

namespace bw::Game {

void BaseVfx::OnCreate() {
  Node& node = GetNode();
  _home = node.Parent();
  _boneFollower = node.FindInChildren<RigFollower>();
  for (Sorted* renderer : node.FindAllInChildren<Sorted>()) _renderers.push_back(renderer);
  node.SetActive(false);
}

void BaseVfx::Init(bool hasTransform, const std::string& bone) {
  Game::BaseCharacter& view = *BaseCharacter->View();
  if (_boneFollower) {
    const bool follows = !hasTransform && !bone.empty();
    _boneFollower->SetEnabled(follows);
    if (follows) _boneFollower->Follow(*view.SkeletonAnimation, bone);
  }
  _sorting = view.SortingOrder.Subscribe(*this, &BaseVfx::SortingChanged);
  // Applies the present order. Applying the same order twice does no harm, since the second
  // difference is 0.
  SortingChanged(view.SortingOrder.Value());
}

void BaseVfx::SortingChanged(int order) {
  // Only the difference is added, which keeps the template's own layering. A renderer at 2 goes to
  // 12 under order 10, to 17 when the order becomes 15, and back to 2 when Reset passes 0.
  for (const Ref<Sorted>& renderer : _renderers) renderer->SortingOrder += order - _oldSortingOrder;
  _oldSortingOrder = order;
}

UI::AudioClipType BaseVfx::GetSound() const {
  return SoundData ? SoundData->GetRandomHitSound() : UI::AudioClipType::None;
}

void BaseVfx::Reset() {
  // The subscription goes first, so that no later change of the character's order reaches a pooled
  // effect.
  _sorting.Dispose();
  SortingChanged(0);
  if (_boneFollower) _boneFollower->SetEnabled(false);
  BaseCharacter = nullptr;

  Node& node = GetNode();
  node.SetActive(false);
  // Left on its last anchor, it would be hidden along with that character the next time it is needed.
  if (_home && node.Parent() != _home.Get()) node.SetParent(*_home, Node::Keep::LocalPose);
  node.SetLocalPosition({});
}

void ParticleVfx::OnCreate() {
  BaseVfx::OnCreate();
  FindParticles();
}

void ParticleVfx::FindParticles() {
  float longest = 0;
  for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) {
    _particleSystems.push_back(system);
    longest = std::max(longest, system->Duration());
  }
  if (MaxDuration == 0) MaxDuration = longest;
}

void ParticleVfx::Init(bool hasTransform, const std::string& bone) {
  BaseVfx::Init(hasTransform, bone);
  for (const Ref<ParticleSystem>& system : _particleSystems) {
    system->Clear();
    system->Play();
  }
}

void ParticleVfx::Reset() {
  BaseVfx::Reset();
  for (const Ref<ParticleSystem>& system : _particleSystems) system->Clear();
}

}  // namespace bw::Game
