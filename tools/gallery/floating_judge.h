// The judge of what floats over a screen: every card, tooltip, tip, bubble and notice that the screen shows, found by
// what it is rather than by how it was placed, and each fault of one as the player would see it. The gallery's tests
// and the soak's sweep of every scene in every language and shape both ask it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace bw::gallery {

// One floating thing on the screen, and what it is: "tooltip", "lesson", "notice" or "card".
struct FloatingThing {
  const Node* Node;
  std::string_view Kind;
};

// Every floating thing that draws something on the screen, outermost only, in tree order.
std::vector<FloatingThing> FloatingThings();

// Each fault of every floating thing, as a line that names it: it leaves the screen, hides a control or the words or
// picture of anything else, lies under something drawn after it, lets a tap through to something else, or, where
// `speaksOf` (a rectangle of the screen, in pixels from its bottom left) is given, hides that or stands away from it
// (its nearest edge more than a tenth of the screen's height from it), or points at it as a tooltip without its tail.
// No screen is too full to be judged.
std::vector<std::string> FloatingFaults(std::optional<Rect> speaksOf);

}  // namespace bw::gallery
