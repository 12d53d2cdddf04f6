// Convex shapes as the corners that go round them, and the three ways in which the dimming is painted about one.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace bw {
class DrawList;
}

namespace bw::Game {

// Clockwise.
using Outline = std::vector<Vec2>;

// About the origin. All have the same number of corners, so any two can bound a band.
Outline RoundedOutline(Vec2 halfSize, float radius);

void FillInside(DrawList& list, const Outline& outline, Color color);
// What lies between the outline and the rectangle around it.
void FillCorners(DrawList& list, const Outline& outline, Vec2 halfSize, Color color);
void FillBand(DrawList& list, const Outline& outer, Color outerColor, const Outline& inner, Color innerColor);

}  // namespace bw::Game
