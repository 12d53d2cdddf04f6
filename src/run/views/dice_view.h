// The die on the roll button: it tumbles to a face and rests there, grey for as long as it cannot be thrown.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace bw {
class Rig;
}
namespace bw::ui {
class Image;
}

namespace bw::Game {

class DiceView final : public Component {
 public:
  // The figure has the clips "dice_1" to "dice_6".
  DiceView(Ref<Rig> animation, Ref<ui::Image> background)
      : _animation(std::move(animation)), _bg(std::move(background)) {}

  // Ends at once for a value that is no face.
  Task<> ThrowDice(int diceValue);
  // The length of that face's clip at its own pace. 0, with an error, for a value that is no face.
  float GetAnimTime(int diceValue) const;
  void SetGray(bool isGray);
  bool IsAnimating() const { return _isAnimating; }

 private:
  void OnCreate() override;

  Ref<Rig> _animation;
  Ref<ui::Image> _bg;
  bool _isAnimating = false;
  // Counts the calls of `SetGray`.
  int _lookChanges = 0;
};

}  // namespace bw::Game
