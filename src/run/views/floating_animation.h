// Bobs its node up and down while it is active. Each starts after a delay of its own, so that a row of them ripples.
#pragma once

#include "engine/tween/tween.h"

namespace bw::Game {

class FloatingAnimation final : public Component {
 public:
  // `amplitude` is a height in the world, whatever the scale of the parents; `duration` is of one way; the delay is
  // at most `startOffset` of that.
  explicit FloatingAnimation(float amplitude = 0.5f, float duration = 1.5f, float startOffset = 0.5f)
      : _amplitude(amplitude), _duration(duration), _startOffset(startOffset) {}

  void StartFloating();

 private:
  void OnCreate() override { _startPosition = GetNode().Position(); }
  void OnEnable() override { StartFloating(); }
  void OnDisable() override;

  float _amplitude, _duration, _startOffset;
  Vec2 _startPosition;  // in the world
  Tween _floatTween;
};

}  // namespace bw::Game
