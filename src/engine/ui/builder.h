// How templates make interface trees. A builder is a light handle to one node with a rectangle. Some of its calls add a
// child and return a handle to that; the others change the node itself and return the same handle, so they chain:
//
//   auto row = ui.Row({.gap = 16}).At(ui::Top, {0, -40});
//   row.Image("Gold").Size(64);
//   Ref<ui::Label> amount = row.Label("0", theme::Number);
//
// A handle converts to a `Ref` of its node, or of any component on it or, failing that, below it. Keep the `Ref`: the
// handle is good only until the frame ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace bw::ui {

// How a label looks. The theme has a style for each purpose; these calls derive variants of one.
struct TextStyle {
  template <class T>
  constexpr TextStyle With(T TextStyle::* field, T value) const {
    TextStyle style = *this;
    style.*field = value;
    return style;
  }
  constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
  constexpr TextStyle Colored(Color color) const { return With(&TextStyle::Tint, color); }
  constexpr TextStyle Aligned(Vec2 align) const { return With(&TextStyle::Align, align); }
  constexpr TextStyle Wrapped(bool wrap = true) const { return With(&TextStyle::Wrap, wrap); }
  // For a code or an id: its lines break at spaces alone, and it shrinks rather than split a word.
  constexpr TextStyle WholeWords() const { return With(&TextStyle::KeepWordsWhole, true); }

  std::string_view Font = "body";
  float Size = 40;
  Color Tint = White;
  std::string_view Material;
  Vec2 Align = Center;
  bool Wrap = true;
  bool KeepWordsWhole = false;
  float Tracking = 0;
};

class Builder {
 public:
  // Gives the node a rectangle if it has none.
  Builder(Node& node) : _rect(&node.GetOrAdd<RectTransform>()) {}

  // Children. Inside a row, a column or a grid they are laid out, and in a column all but images take its whole width.
  // Elsewhere they are centred; a box, a label and a scroll view fill the parent, the others take the room they need.

  Builder Box(std::string name = "Box") const;
  // At the sprite's own size. Resized, it keeps its proportions unless it is sliced or `Stretched`.
  Builder Image(std::string_view sprite, std::string_view group = {}) const;
  // The text as it stands, shrunk if it must be. Texts that are translated come from `kit::Text`.
  Builder Label(std::string text, const TextStyle& style) const;
  Builder Row(StackOptions options = {}) const;
  Builder Column(StackOptions options = {}) const;
  Builder Grid(GridOptions options) const;
  // A clipped viewport that grows to take the room left. Items go into its `Content()`, a column (or a row, for X).
  Builder Scroll(StackOptions options = {}, Axis direction = Axis::Y) const;
  Builder Content() const;
  // Empty room in a row or a column: that much, or without a length all that is left.
  Builder Space(float length = 0) const;
  Builder Instance(const Prefab& prefab) const { return prefab.Instantiate(GetNode()); }

  // Placing by anchors, which takes the node out of its parent's layout. Offsets are y up.

  // Puts that point of the node on the same point of its parent: `At(TopRight, {-20, -20})`.
  Builder At(Vec2 anchor, Vec2 offset = {}) const;
  // Puts the node's middle on that point of its parent.
  Builder Around(Vec2 anchor, Vec2 offset = {}) const;
  Builder Fill(Insets insets = {}) const;
  // Along the whole of one edge (Top, Bottom, Left or Right); with thickness 0, as thick as its content.
  Builder Dock(Vec2 edge, float thickness = 0, Insets insets = {}) const;
  // Between two points of the parent, given as fractions of it.
  Builder Span(Vec2 min, Vec2 max, Insets insets = {}) const;

  // Size

  Builder Size(float width, float height) const { return Width(width).Height(height); }
  Builder Size(float side) const { return Size(side, side); }
  Builder Width(float width) const { return Fix(Axis::X, width); }
  Builder Height(float height) const { return Fix(Axis::Y, height); }
  Builder MinSize(float width, float height) const;
  // Takes a share of the room left along its row or column.
  Builder Grow(float weight = 1) const;
  // Takes the whole height of its row, or the whole width of its column.
  Builder GrowAcross() const;
  Builder FitWidth() const { return FitAlong(Axis::X); }
  Builder FitHeight() const { return FitAlong(Axis::Y); }
  Builder Fit() const { return FitWidth().FitHeight(); }

  // The node itself

  Builder Named(std::string name) const;
  Builder Hidden() const;
  Builder Pivot(Vec2 pivot) const;
  Builder Scale(float scale) const { return Scale(scale, scale); }
  Builder Scale(float x, float y) const;
  Builder Rotate(float degrees) const;
  // Makes it lay out its children.
  Builder AsRow(StackOptions options = {}) const;
  Builder AsColumn(StackOptions options = {}) const;
  // An image over its whole rectangle, behind its children.
  Builder Background(std::string_view sprite, Color tint = White) const;
  // These four change its image or label.
  Builder Tint(Color tint) const;
  Builder Additive() const;
  Builder Stretched() const;
  Builder Shaded(Gradient gradient) const;
  // Gives it a canvas group, by which it is faded or locked as a whole.
  Builder Group(float alpha = 1) const;
  Builder Clip() const;
  // Touches stop here.
  Builder Blocking() const;
  // Makes it a button without a look.
  Builder Tappable() const;

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return GetNode().Add<T>(std::forward<Args>(args)...);
  }

  // Finding. These throw when there is nothing to find.

  Node& GetNode() const { return _rect->GetNode(); }
  RectTransform& GetRect() const { return *_rect; }
  Builder Find(std::string_view name) const;

  template <class T>
  T& Get() const {
    if constexpr (std::is_same_v<T, Node>) {
      return GetNode();
    } else {
      T* found = GetNode().FindInChildren<T>();
      return found ? *found : GetNode().Get<T>();
    }
  }
  template <class T>
  operator Ref<T>() const {
    return Get<T>();
  }

 private:
  const StackLayout* Stack() const { return GetNode().TryGet<StackLayout>(); }
  Builder Child(std::string name) const { return GetNode().AddChild(std::move(name)); }
  Builder Container(std::string name) const;
  Builder Fix(Axis axis, float length) const;
  Builder FitAlong(Axis axis) const;
  Axis ParentDirection() const;

  RectTransform* _rect;
};

// A template whose root carries a `View` and is built by `build`. Give a group to one that goes into the registry.
template <class View>
Prefab Template(std::string name, void (*build)(View&, Builder&), std::string group = {}) {
  return {std::move(name), std::move(group), [build](Node& root) {
            Builder ui(root);
            build(root.Add<View>(), ui);
          }};
}

}  // namespace bw::ui
