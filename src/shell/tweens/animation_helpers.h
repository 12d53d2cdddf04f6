// Odds and ends for animating: frames as seconds, finding who kills a tween, and following a bone.
#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace bw {
class Rig;
}

namespace bw::Core {

namespace AnimCalcUtils {
constexpr float FramesToSec(float frames) { return frames * (1.f / 60); }
}  // namespace AnimCalcUtils

namespace TweenExtensions {
// Logs the call stack when the tween is killed before it completes. Switching it off removes every kill handler.
void DebugKilling(Tween& tween, bool isEnable);
}  // namespace TweenExtensions

// Moves a node with a bone whenever it is asked to, keeping the distance that the two had at first.
class BoneFollower {
 public:
  BoneFollower(Node& target, Rig& rig, std::string bone);
  void UpdatePosition() const;

 private:
  bool HasBone() const;

  Ref<Node> _target;
  Ref<Rig> _rig;
  std::string _bone;
  Vec2 _offset;
};

}  // namespace bw::Core
