// Darkens the stage behind the fighters for a rage attack or a revive; for a rage attack, speed lines rush across it.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace bw {
class SpriteRenderer;
}

namespace bw::Game {

class RageBackground final : public Component {
 public:
  // The hero's lines rush to the left, an enemy's to the right.
  void Bind(SpriteRenderer& background, const std::vector<Ref<Node>>& playerLines,
            const std::vector<Ref<Node>>& enemyLines);

  // Each plays at the speed that it is given.
  void Show(float timeMultiplier) { Rush(_playerLines, -1, timeMultiplier); }
  void ShowForEnemy(float timeMultiplier) { Rush(_enemyLines, +1, timeMultiplier); }
  void ShowRevive(float timeMultiplier);

 private:
  struct Line {
    Ref<Node> Streak;
    Vec2 Start;
  };

  void Rush(const std::vector<Line>& lines, float direction, float timeMultiplier);
  void Darken(float untilSeconds, float timeMultiplier);
  Tween FadeBackground(float alpha);

  Ref<SpriteRenderer> _background;
  std::vector<Line> _playerLines, _enemyLines;
  Sequence _sequence;
};

// Gives a node in the middle of the stage the backdrop, behind the fighters.
RageBackground& BuildRageBackground(Node& node);

}  // namespace bw::Game
