/*
 * Keeps each rectangle's size and its node's position in step with the parent, and reruns layouts
 * that went stale. Changes to anchors, pivot or size delta end in Follow, which works out the
 * anchor point and size and passes a new size down through FitChildren. Layout changes travel up
 * instead: InvalidateLayout climbs to the outermost arranging rectangle and queues it once.
 * RebuildLayouts empties that queue in the layout phase, or sooner when called directly.
 */
#include "engine/ui/rect_transform.h"

#include <deque>

#include "engine/async/loop.h"
#include "engine/core/finally.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"

namespace bw::ui {
namespace {

// The layouts of a stage that are out of date, each by its outermost rectangle.
class LayoutQueue final : public Component {
 public:
  LayoutQueue() { Loop::Current().Every(Phase::Layout, *this, &RectTransform::RebuildLayouts); }
  static LayoutQueue& Current() { return Stage::Root().GetOrAdd<LayoutQueue>(); }

  std::deque<Ref<RectTransform>> Roots;
};

}  // namespace

RectTransform::RectTransform() : _anchorPoint(AnchorPointIn(ParentRect())) {
  if (GetNode().LocalPosition() == Vec2{}) SetAnchoredPosition({});
}

RectTransform* RectTransform::ParentRect() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->TryGet<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Follow(ParentRect());
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Follow(ParentRect());
  // A new pivot shifts Bounds even at the same size, where Follow returns before it reaches the
  // children, so their anchor points are renewed here.
  FitChildren();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  Follow(ParentRect());
}

void RectTransform::SetOffsets(Insets insets) {
  SetSizeDelta(-insets.Total());
  // Reads the delta just set. With insets of 30 left and 10 right and a pivot of 0.5, the delta is
  // -40 and the position 30 - 20 = 10.
  SetAnchoredPosition(Vec2{insets.Left, insets.Bottom} + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vec2 size) {
  const RectTransform* parent = ParentRect();
  SetSizeDelta(size - (parent ? parent->_size * (_anchorMax - _anchorMin) : Vec2{}));
}

void RectTransform::SetLength(Axis axis, float length) {
  Vec2 size = _size;
  Along(size, axis) = length;
  if (size != _size) SetSize(size);
}

Vec2 RectTransform::AnchorPointIn(const RectTransform* parent) const {
  if (!parent) return {};
  return parent->Bounds().Min() + parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Follow(const RectTransform* parent) {
  if (const Vec2 point = AnchorPointIn(parent); point != _anchorPoint) {
    // Read before the anchor point changes, since it is measured from that point; the node then
    // moves along with its anchors.
    const Vec2 anchored = AnchoredPosition();
    _anchorPoint = point;
    SetAnchoredPosition(anchored);
  }
  const Vec2 size = _sizeDelta + (parent ? parent->_size * (_anchorMax - _anchorMin) : Vec2{});
  // An unchanged size ends the descent: children are measured from this rectangle's own origin, so
  // a mere move does not concern them.
  if (std::exchange(_size, size) == size) return;
  FitChildren();
  InvalidateLayout();
}

void RectTransform::FitChildren() {
  const Node& node = GetNode();
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (auto* child = node.Child(i).TryGet<RectTransform>()) child->Follow(this);
  }
}

// The node has been put where it belongs; only what that place is measured from changes.
void RectTransform::OnParentChanged() {
  // Set first, so that Follow finds the point unchanged and leaves the node in place while it
  // updates the size.
  _anchorPoint = AnchorPointIn(ParentRect());
  Follow(ParentRect());
  InvalidateLayout();
}

void RectTransform::OnChildrenChanged() {
  if (ArrangesChildren()) InvalidateLayout();
}

void RectTransform::SetSizing(Axis axis, Sizing sizing) {
  _sizing[static_cast<size_t>(axis)] = sizing;
  InvalidateLayout();
}

void RectTransform::SetMinSize(Vec2 size) {
  _minSize = size;
  InvalidateLayout();
}

void RectTransform::SetIgnoresLayout(bool ignores) {
  // Called under the old flag and again under the new one, because the flag decides whether the
  // climb goes on to the parent.
  InvalidateLayout();
  _ignoresLayout = ignores;
  InvalidateLayout();
}

void RectTransform::SetContent(ILayoutContent* content) {
  _content = content;
  InvalidateLayout();
}

float RectTransform::PreferredLength(Axis axis) const {
  if (SizingAlong(axis) == Sizing::Fixed) return Along(_size, axis);
  return std::max(Along(_minSize, axis), _content ? _content->PreferredLength(axis) : 0);
}

void RectTransform::Place(Axis axis, float start, float length) {
  constexpr Vec2 TopLeft{0, 1};
  if (_anchorMin != TopLeft || _anchorMax != TopLeft) {
    // Once both anchors are one point their span is zero, so the delta must hold the whole size or
    // SetAnchors would resize the rectangle.
    _sizeDelta = _size;
    SetAnchors(TopLeft, TopLeft);
  }
  SetLength(axis, length);
  Vec2 position = AnchoredPosition();
  // Y runs upwards while `start` counts down from the top: start 10, length 40 and pivot 0.5 give
  // -10 - 20 = -30.
  Along(position, axis) = axis == Axis::X ? start + length * _pivot.x : -start - length * (1 - _pivot.y);
  SetAnchoredPosition(position);
  if (_content) _content->Arrange(axis);
}

RectTransform* RectTransform::ArrangingParent() const {
  RectTransform* parent = _ignoresLayout ? nullptr : ParentRect();
  return parent && parent->ArrangesChildren() ? parent : nullptr;
}

void RectTransform::InvalidateLayout() {
  RectTransform* root = this;
  while (RectTransform* parent = root->ArrangingParent()) root = parent;
  const bool hasWork = root->ArrangesChildren() || std::ranges::count(root->_sizing, Sizing::Fit) > 0;
  if (hasWork && !std::exchange(root->_queued, true)) LayoutQueue::Current().Roots.emplace_back(root);
}

void RectTransform::RebuildLayouts() {
  Canvas::FollowCameras();
  // The queue is tested again on each turn, so a layout that is queued during a rebuild is still
  // done in this pass.
  for (auto& roots = LayoutQueue::Current().Roots; !roots.empty();) {
    RectTransform* root = roots.front().Get();
    roots.pop_front();
    if (root) Guarded([&] { root->Rebuild(); });
  }
}

// It counts as queued throughout, so that the sizes it sets do not queue it again.
void RectTransform::Rebuild() {
  const Finally done([this] { _queued = false; });
  // It may have come under an arranging parent since it was queued; the outermost one is then
  // queued in its place.
  if (ArrangingParent()) return InvalidateLayout();
  for (const Axis axis : {Axis::X, Axis::Y}) {
    if (SizingAlong(axis) == Sizing::Fit) SetLength(axis, PreferredLength(axis));
    if (_content) _content->Arrange(axis);
  }
}

}  // namespace bw::ui
