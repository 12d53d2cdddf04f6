// Gives a node a rectangle. Its anchors are two points of the parent's rectangle, as fractions; its pivot is the point
// of its own on which the node sits, scales and turns. It follows the parent at once whenever that changes.
//
// The node's position remains the truth, so a rectangle may be moved either by its anchored position or as any node.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace bw::ui {

enum class Axis { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }

// Distances inwards from the four edges.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}

  constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  constexpr Rect Inside(Rect rect) const {
    return Rect::FromCorners(rect.Min() + Vec2{Left, Bottom}, rect.Max() - Vec2{Right, Top});
  }

  float Left, Top, Right, Bottom;
};

// Who decides a rectangle's length along one axis.
enum class Sizing {
  Fixed,  // Its size and its anchors.
  Fit,    // Its content: its text, or the children that it lays out.
  Grow,   // The row or column that it is in, which gives it a share of the room that is left.
};

// What fills a rectangle and can say how much room it would like. Widths are settled before heights are asked for.
class ILayoutContent {
 public:
  virtual float PreferredLength(Axis axis) = 0;
  virtual bool ArrangesChildren() const { return false; }
  virtual void Arrange(Axis) {}

 protected:
  ~ILayoutContent() = default;
};

class RectTransform final : public Component {
 public:
  RectTransform();

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  // Both keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return GetNode().LocalPosition() - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(_anchorPoint + position); }
  // How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  // Puts its edges that far inside its anchors.
  void SetOffsets(Insets insets);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  void SetLength(Axis axis, float length);

  // Around the node's origin, and the upright box around that in the world.
  Rect Bounds() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
  Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(Bounds()); }

  RectTransform* ParentRect() const;

  // Whether touches stop here, and how far beyond its edges.
  bool Touchable = false;
  float TouchMargin = 0;

  // Layout. It is worked out at the end of a frame in which something changed, and costs nothing otherwise.

  Sizing SizingAlong(Axis axis) const { return _sizing[static_cast<size_t>(axis)]; }
  void SetSizing(Axis axis, Sizing sizing);
  void SetMinSize(Vec2 size);
  // Its share, among the siblings that grow.
  float GrowWeight = 1;
  // Such a rectangle keeps to its anchors inside a row, a column or a grid.
  bool IgnoresLayout() const { return _ignoresLayout; }
  void SetIgnoresLayout(bool ignores);

  void InvalidateLayout();
  // Brings every layout up to date now.
  static void RebuildLayouts();

  // For contents.
  void SetContent(ILayoutContent* content);
  float PreferredLength(Axis axis) const;
  // Sets one axis as a layout does: `start` is measured from the parent's left or top edge.
  void Place(Axis axis, float start, float length);

 private:
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  void Follow(const RectTransform* parent);
  Vec2 AnchorPointIn(const RectTransform* parent) const;
  void FitChildren();
  bool ArrangesChildren() const { return _content && _content->ArrangesChildren(); }
  RectTransform* ArrangingParent() const;
  void Rebuild();

  Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta, _size, _anchorPoint, _minSize;
  std::array<Sizing, 2> _sizing{};
  ILayoutContent* _content = nullptr;
  bool _ignoresLayout = false, _queued = false;
};

// A component that needs a rectangle; it gives its node one.
template <class Base = Component>
class WithRect : public Base {
 public:
  RectTransform& GetRect() const { return _rect; }

 private:
  RectTransform& _rect = this->GetNode().template GetOrAdd<RectTransform>();
};

}  // namespace bw::ui
