/*
 * Moves a node to a bone's position, once on `Follow` and then in every late update.
 */
#include "engine/rig/rig_follower.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"

namespace bw {

void RigFollower::Follow(Rig& rig, std::string bone) {
  // Throws for an unknown bone before anything here has changed.
  GetNode().SetPosition(rig.BonePosition(bone));
  _rig = &rig;
  _bone = std::move(bone);
}

void RigFollower::OnLateUpdate() {
  if (_rig && _rig->HasBone(_bone)) GetNode().SetPosition(_rig->BonePosition(_bone));
}

}  // namespace bw
