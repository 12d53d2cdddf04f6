// The components that put something on the screen, and the group that sorts several of them as one.
#pragma once

#include <vector>

#include "engine/render/layers.h"
#include "engine/scene/component.h"

namespace bw {

class DrawList;

// Has a place in the drawing order.
class Sorted : public Component {
 public:
  bw::SortingLayer SortingLayer = bw::SortingLayer::Default;
  int SortingOrder = 0;
};

class Renderer : public Sorted {
 public:
  // Draws in its node's own units: the list's transform is set already, and its state is put back afterwards.
  virtual void Draw(DrawList& list) = 0;

  // True of one that draws all that is on and below its node by itself, as a canvas does.
  virtual bool DrawsChildren() const { return false; }
  // The renderers below such a one that it leaves out, because they take their own places in the order.
  virtual std::vector<Renderer*> SortedApart() const { return {}; }

  // Light, a shine or sparkles about a thing rather than the thing itself: a player aims past it at what lies under
  // it, so no control takes a touch on it.
  bool Decorative = false;
};

// Everything on and below its node is sorted among itself, and drawn together at the group's place in the order.
class SortingGroup final : public Sorted {};

}  // namespace bw
