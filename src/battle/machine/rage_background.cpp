/*
 * Builds the shade and the speed lines, and plays them as one timed sequence. Darken replaces the
 * sequence and adds the fades; Rush then inserts its lines into it, so Darken has to come first.
 * Bind has to run before an effect is shown.
 */
#include "battle/machine/rage_background.h"

#include "engine/render/sprite_renderer.h"

namespace bw::Game {
namespace {

constexpr float FadeSeconds = 0.3f;
// Counted from the start of the sequence to the start of the fade out: a rage is dark from 0.3 to
// 0.5 seconds and clear at 0.8, a revive clear at 1.8.
constexpr float RageDarkSeconds = 0.5f, ReviveDarkSeconds = 1.5f;
constexpr float LineInterval = 0.1f, LineSeconds = 0.4f, LineTravel = 5000;
constexpr int BackgroundOrder = 150;

// They wait beside the screen, on the side that they come from.
std::vector<Ref<Node>> BuildLines(Node& parent, float side, Color tint) {
  std::vector<Ref<Node>> lines;
  for (const float y : {20.f, 380.f, -260.f}) {
    Node& line = parent.AddChild("SpeedLines");
    line.SetLocalPosition({side * 2500, y});
    // The negative side also mirrors the sprite, so the enemy's streaks point the other way.
    line.SetLocalScale({side * 5.5f, 2.4f});
    line.Add<SpriteRenderer>("rage_lines", BackgroundOrder + 1).Tint = tint;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void RageBackground::Bind(SpriteRenderer& background, const std::vector<Ref<Node>>& playerLines,
                          const std::vector<Ref<Node>>& enemyLines) {
  _background = background;
  // Keeps the resting position, from which each rush starts again. Lines are appended, so a second
  // Bind would add to the first.
  for (const Ref<Node>& line : playerLines) _playerLines.push_back({line, line->LocalPosition()});
  for (const Ref<Node>& line : enemyLines) _enemyLines.push_back({line, line->LocalPosition()});
}

void RageBackground::ShowRevive(float timeMultiplier) { Darken(ReviveDarkSeconds, timeMultiplier); }

void RageBackground::Rush(const std::vector<Line>& lines, float direction, float timeMultiplier) {
  Darken(RageDarkSeconds, timeMultiplier);
  float at = FadeSeconds;
  // Three lines start at 0.3, 0.4 and 0.5 seconds, and the last arrives at 0.9, all at normal
  // speed.
  for (const Line& line : lines) {
    // The last rush left the line on the far side.
    line.Streak->SetLocalPosition(line.Start);
    _sequence.Insert(at, tween::LocalMoveX(line.Streak, direction * LineTravel, LineSeconds).SetEase(Ease::Linear));
    at += LineInterval;
  }
}

void RageBackground::Darken(float untilSeconds, float timeMultiplier) {
  // Finishes the old effect before it is replaced, so that two sequences do not drive the same
  // shade.
  _sequence.Complete();
  _sequence = Sequence(*this);
  // Begun under a menu, which holds the speed at 0, it would never play.
  _sequence.SetTimeScale(timeMultiplier > 0 ? timeMultiplier : 1);
  _sequence.Insert(0, FadeBackground(1)).Insert(untilSeconds, FadeBackground(0));
}

Tween RageBackground::FadeBackground(float alpha) {
  return tween::Value<float>(
      *this, [this] { return _background->Tint.a; }, [this](float value) { _background->Tint.a = value; }, alpha,
      FadeSeconds);
}

RageBackground& BuildRageBackground(Node& node) {
  auto& shade = node.AddChild("Shade").Add<SpriteRenderer>("rage_shade", BackgroundOrder);
  shade.Size = Vec2{1600, 3200};
  shade.Tint.a = 0;
  auto& backdrop = node.Add<RageBackground>();
  backdrop.Bind(shade, BuildLines(node, +1, Color::Hex(0xffd772)), BuildLines(node, -1, Color::Hex(0xff6a52)));
  return backdrop;
}

}  // namespace bw::Game
