// Penner's easing curves.
#pragma once

#include "engine/core/enum.h"

namespace bw {

// After `Linear`, each family comes as in, out and in-out.
BW_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// Makes the back curves overshoot by a tenth.
inline constexpr float DefaultOvershoot = 1.70158f;

// Exactly 0 up to t = 0, and exactly 1 from t = 1.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace bw
