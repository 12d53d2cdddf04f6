/*
 * Reports tweens that are killed early, with the call stack at that moment, and keeps a node at a
 * fixed offset from a rig's bone.
 */
#include "shell/tweens/animation_helpers.h"

#include <execinfo.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/rig/rig.h"

namespace bw::Core {
namespace {

std::string CallStack() {
  std::array<void*, 32> frames{};
  const int depth = backtrace(frames.data(), frames.size());
  // backtrace_symbols returns one allocated block, so freeing the outer pointer frees the names
  // too. It may return null, and the text is then empty.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), depth), std::free);
  return fmt::format("{}", fmt::join(std::span(names.get(), names ? depth : 0), "\n"));
}

}  // namespace

void TweenExtensions::DebugKilling(Tween& tween, bool isEnable) {
  if (!isEnable) return tween.ClearOnKill();
  // Shared by both handlers, since they run after this function has returned.
  const auto completed = std::make_shared<bool>(false);
  tween.OnComplete([completed] { *completed = true; }).OnKill([completed] {
    if (!*completed) Log::Error(Format("Tween был убит преждевременно! Причина: {0}", CallStack()));
  });
}

BoneFollower::BoneFollower(Node& target, Rig& rig, std::string bone)
    : _target(target), _rig(rig), _bone(std::move(bone)) {
  // With the node at (5, 3) and the bone at (2, 3) the offset is (3, 0); once the bone is at (4,
  // 4), UpdatePosition puts the node at (7, 4).
  if (HasBone()) _offset = target.Position() - rig.BonePosition(_bone);
}

void BoneFollower::UpdatePosition() const {
  if (HasBone()) _target->SetPosition(_rig->BonePosition(_bone) + _offset);
}

// Without the rig or the bone, the node simply stays where it is.
bool BoneFollower::HasBone() const { return _rig && _rig->HasBone(_bone); }

}  // namespace bw::Core
