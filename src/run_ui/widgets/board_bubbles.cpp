/*
 * Has the bubble's own `TooltipView` point at the target, with `Anywhere` off, and returns its
 * `Clear` flag as the answer.
 */
#include "run_ui/widgets/board_bubbles.h"

#include "ui/kit/displays.h"

namespace bw::UI {

bool StandBeside(Node& bubble, Rect target, std::span<const Rect> keep, kit::Reach reach, std::optional<Vec2> middle,
                 const std::vector<kit::Shown>* seen) {
  return bubble.Get<kit::TooltipView>()
      .PointAt(target, {.Keep = keep, .Farthest = reach, .Middle = middle, .Anywhere = false, .Seen = seen})
      .Clear;
}

}  // namespace bw::UI
