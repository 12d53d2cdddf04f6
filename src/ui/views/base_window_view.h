// The standard window animation, for the view on the same node: a short fade and a small bounce.
#pragma once

#include "engine/tween/tween.h"

namespace bw::UI {

class BaseWindowView final : public Component {
 public:
  Sequence GetShowSequence();
  Sequence GetHideSequence();

 private:
  void OnCreate() override;
};

}  // namespace bw::UI
