// The backdrop of the stage: an island's layers of scenery, which shake together when a blow lands.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace bw {
class Sequence;
class SpriteRenderer;
}  // namespace bw

namespace bw::Game {

struct ParallaxLayer {
  Ref<SpriteRenderer> spriteRenderer;
  // How much of a shake it follows: the far layers stay calmer.
  float parallaxFactor = 1;
  Vec2 restPosition;
};

class BackgroundParallax final : public Component {
 public:
  explicit BackgroundParallax(std::vector<ParallaxLayer> layers = {}) : _layers(std::move(layers)) {}

  // Both are ignored while either runs.
  void Shake();
  void StrongShake();

 private:
  void OnCreate() override;
  void AppendDip(Sequence& shake, float depth);
  void SetDip(float depth);

  std::vector<ParallaxLayer> _layers;
  float _restY = 0;
  bool _canShake = true;
};

}  // namespace bw::Game
