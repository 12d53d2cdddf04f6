// Keeps its node on a bone of a figure while it is enabled. The node keeps its own scale and rotation, and stays where
// it is once the figure is gone.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

class Rig;

class RigFollower final : public Component {
 public:
  // Moves there at once. Throws when the figure has no such bone.
  void Follow(Rig& rig, std::string bone);

 private:
  void OnLateUpdate() override;

  Ref<Rig> _rig;
  std::string _bone;
};

}  // namespace bw
