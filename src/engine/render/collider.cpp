/*
 * Finds the enabled colliders under a world point by testing each one in its node's own units.
 */
#include "engine/render/collider.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace bw {

std::vector<Collider*> Collider::AllAt(Vec2 world) {
  auto found = Stage::Root().FindAllInChildren<Collider>(Node::Search::ActiveOnly);
  std::erase_if(found, [&](const Collider* collider) { return !collider->Enabled() || !collider->Contains(world); });
  std::ranges::reverse(found);
  return found;
}

bool Collider::Contains(Vec2 world) const {
  if (GetNode().WorldTransform().Bounds(Area).Empty()) return false;
  const Vec2 local = GetNode().ToLocal(world);
  if (_shape == Shape::Box) return Area.Contains(local);
  // Measured against the area's full width and height, the rim lies at 0.5: an ellipse 100 wide
  // reaches 50 from its centre.
  const Vec2 offset = local - Area.Center();
  return Vec2{offset.x / Area.width, offset.y / Area.height}.Length() <= 0.5f;
}

}  // namespace bw
