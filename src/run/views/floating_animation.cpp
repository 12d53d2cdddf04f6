/*
 * Runs an endless rise and fall from the height recorded at creation, and puts the node back there
 * when it is disabled.
 */
#include "run/views/floating_animation.h"

#include "engine/core/random.h"

namespace bw::Game {

void FloatingAnimation::StartFloating() {
  // A repeated start must not leave two tweens moving one node.
  _floatTween.Kill();
  _floatTween = tween::MoveY(*this, _startPosition.y + _amplitude, _duration)
                    .From(_startPosition.y)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Forever, LoopType::Yoyo)
                    .SetDelay(Random::Cosmetic().Float(0, _duration * _startOffset));
}

void FloatingAnimation::OnDisable() {
  _floatTween.Kill();
  GetNode().SetPosition(_startPosition);
}

}  // namespace bw::Game
