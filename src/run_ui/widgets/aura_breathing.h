// Makes the sprite on its node fade up and down for ever, beginning at its faintest.
#pragma once

#include "engine/async/loop.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace bw::UI {

class AuraBreathing final : public Component {
 public:
  explicit AuraBreathing(float minAlpha = 0.3f, float maxAlpha = 0.7f, float cycleDuration = 2)
      : _minAlpha(minAlpha), _maxAlpha(maxAlpha), _cycleDuration(cycleDuration) {}

 private:
  void OnStart() override { _spriteRenderer = GetNode().Get<SpriteRenderer>(); }
  void OnUpdate() override {
    _timer = std::fmod(_timer + Time::Delta(), _cycleDuration);
    _spriteRenderer->Tint.a = Lerp(_maxAlpha, _minAlpha, std::abs(2 * _timer / _cycleDuration - 1));
  }

  float _minAlpha, _maxAlpha, _cycleDuration;
  float _timer = 0;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace bw::UI
