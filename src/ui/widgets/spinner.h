// Turns its node round and round, anticlockwise unless told otherwise.
#pragma once

#include "engine/async/loop.h"
#include "engine/scene/node.h"

namespace bw::UI {

class Spinner final : public Component {
 public:
  explicit Spinner(float duration = 0.5f, bool oppositeDirection = false)
      : _degreesPerSecond((oppositeDirection ? -360 : 360) / duration) {}

 private:
  // Not a tween, which a change of scene would kill under the loader's nose.
  void OnUpdate() override {
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + _degreesPerSecond * Time::Delta(), 360.f));
  }

  float _degreesPerSecond;
};

}  // namespace bw::UI
