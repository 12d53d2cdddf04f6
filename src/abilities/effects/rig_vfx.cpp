/*
 * Drives the rigs of figure effects: either one random clip, or a sequence whose loop is queued
 * behind the entry clip and whose exit clip reports when it has completed.
 */
#include "abilities/effects/rig_vfx.h"

#include "engine/core/random.h"
#include "engine/rig/rig.h"

namespace bw::Game {

void SpineVfx::Init(bool hasTransform, const std::string& bone) {
  BaseVfx::Init(hasTransform, bone);
  // Drawn once, before the loop, so that the figures all play the same clip. The list must not be
  // empty, or at throws.
  const std::string& clip = _animations.at(Random::Cosmetic().Int(0, static_cast<int>(_animations.size())));
  for (const Ref<Rig>& figure : _figures) figure->Play(clip);
}

void SpineVfx::Reset() {
  BaseVfx::Reset();
  for (const Ref<Rig>& figure : _figures) figure->Stop();
}

void SpineRefVfx::SetSkeletonData(Ptr<const RigData> data) { _figures.at(0)->SetData(std::move(data)); }

void SequenceSpineVfx::Init(bool hasTransform, const std::string& bone) {
  BaseVfx::Init(hasTransform, bone);
  _figure->Play(_clips.Enter);
  _figure->Queue(_clips.Loop, true);
}

void SequenceSpineVfx::Hide(std::function<void()> callback) {
  // Without a rig no exit clip could ever complete, so the caller is answered at once.
  if (!_figure || !_figure->Data()) return callback();
  _figure->Play(_clips.Exit)->Completed.Subscribe(*this, std::move(callback));
}

void SequenceSpineVfx::Reset() {
  BaseVfx::Reset();
  if (_figure) _figure->Stop();
}

}  // namespace bw::Game
