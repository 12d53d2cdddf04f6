// A shape in the world that a point can be tested against. Nothing bounces.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace bw {

class Collider final : public Component {
 public:
  enum class Shape { Box, Ellipse };

  explicit Collider(Rect area, Shape shape = Shape::Box) : Area(area), _shape(shape) {}

  // Every enabled collider under a world point, the last in the tree first.
  static std::vector<Collider*> AllAt(Vec2 world);

  bool Contains(Vec2 world) const;

  // In its node's units.
  Rect Area;
  bool IsTrigger = true;

 private:
  Shape _shape;
};

}  // namespace bw
