#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace bw {
namespace {

float OutBounce(float t) {
  constexpr float Stiffness = 7.5625f, Beats = 2.75f;
  const auto arc = [&](float apex, float floor) { return Stiffness * (t - apex / Beats) * (t - apex / Beats) + floor; };
  if (t < 1 / Beats) return arc(0, 0);
  if (t < 2 / Beats) return arc(1.5f, 0.75f);
  return t < 2.5f / Beats ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The in form of a family; the other two are mirror images of it.
float EaseIn(Ease family, float t, float overshoot) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    default: return t;
  }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const int form = (static_cast<int>(ease) - 1) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(family, t, overshoot);
  if (form == 1) return 1 - EaseIn(family, 1 - t, overshoot);

  // Each half covers half the distance, so it must overshoot more to look the same.
  overshoot *= 1.525f;
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace bw
