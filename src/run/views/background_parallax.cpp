/*
 * Shakes the backdrop by tweening one number, the dip, and placing the node and its layers anew
 * from it at each step; both kinds of shake share one flag, so they never overlap.
 */
#include "run/views/background_parallax.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace bw::Game {
namespace {

constexpr float StepSeconds = 0.1f;
constexpr float LightDip = 10, StrongDip = 20;
constexpr float StrongZoom = 1.05f;

}  // namespace

// SetDip places everything relative to these rest positions, so they must be read before the first
// shake.
void BackgroundParallax::OnCreate() {
  _restY = GetNode().LocalPosition().y;
  for (ParallaxLayer& layer : _layers) layer.restPosition = layer.spriteRenderer->GetNode().LocalPosition();
}

void BackgroundParallax::Shake() {
  // Tests and clears the flag in one step. Only the end of the sequence sets it again, so a call
  // made meanwhile is dropped, not queued.
  if (!std::exchange(_canShake, false)) return;
  Sequence shake(*this);
  AppendDip(shake, LightDip);
  shake.OnComplete([this] { _canShake = true; });
}

void BackgroundParallax::StrongShake() {
  if (!std::exchange(_canShake, false)) return;
  const float scale = GetNode().LocalScale().x;
  Sequence shake(*this);
  shake.Append(tween::Scale(*this, scale * StrongZoom, StepSeconds).SetEase(Ease::InOutSine));
  AppendDip(shake, StrongDip);
  shake.Append(tween::Scale(*this, scale, StepSeconds).SetEase(Ease::InOutSine));
  shake.OnComplete([this] { _canShake = true; });
}

void BackgroundParallax::AppendDip(Sequence& shake, float depth) {
  const auto setDip = [this](float dip) { SetDip(dip); };
  shake.Append(tween::Number(*this, 0, depth, StepSeconds, setDip).SetEase(Ease::InOutSine));
  shake.Append(tween::Number(*this, depth, 0, StepSeconds, setDip).SetEase(Ease::InOutSine));
}

void BackgroundParallax::SetDip(float depth) {
  GetNode().SetLocalPosition({GetNode().LocalPosition().x, _restY - depth});
  for (const ParallaxLayer& layer : _layers) {
    // Layers move with the node, so each is pushed back by the part it should not follow. With a
    // dip of 20 and a factor of 0.25 the node goes down 20 and the layer back up 15, a net 5 at
    // scale 1; a factor of 1 follows in full.
    layer.spriteRenderer->GetNode().SetLocalPosition(layer.restPosition + Vec2{0, depth * (1 - layer.parallaxFactor)});
  }
}

}  // namespace bw::Game
