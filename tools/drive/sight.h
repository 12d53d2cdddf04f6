// The scene tree as a player sees it. Positions are the engine's: screen pixels from the bottom left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace bw::drive {

// In tree order, with its depth: every active node that is not faded out, off the screen or on a hidden layer.
void ForEachVisible(const std::function<void(Node&, int)>& visit);

// Nothing for a node that has no extent of its own.
std::optional<Rect> ScreenArea(const Node& node);
std::optional<std::string> TextOn(const Node& node);
// Where a label's letters stand, which may be well inside its box or out of it; nothing for a label without any.
std::optional<Rect> InkArea(const Node& node);
// Whether two areas share more than an edge.
inline bool Meet(Rect a, Rect b) { return !a.Intersection(b).Empty(); }

// Where to put a finger to tap a node, or what is in the way.
struct Aim {
  Vec2 Position;
  std::string Obstacle;

  explicit operator bool() const { return Obstacle.empty(); }
};
Aim AimAt(const Node& node);

}  // namespace bw::drive
