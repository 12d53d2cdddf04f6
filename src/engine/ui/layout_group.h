// Rows, columns and grids. A group sizes and places those of its children that are active and do not ignore layout.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace bw::ui {

// Points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

class LayoutGroup : public WithRect<>, public ILayoutContent {
 public:
  bool ArrangesChildren() const final { return true; }

 protected:
  LayoutGroup() { GetRect().SetContent(this); }
  void OnDestroy() override { GetRect().SetContent(nullptr); }

  std::vector<RectTransform*> Items() const;
  // Where something of that length begins, from the left or the top, when it is aligned within the padding.
  float StartOf(Axis axis, float length, const Insets& padding, Vec2 align) const;
};

struct StackOptions {
  float gap = 0;
  Insets padding;
  Vec2 align = Center;
  // The first child goes at the right or at the bottom.
  bool reverse = false;
};

// A row or a column. Children that grow share what the others leave; in a row that is too narrow, those that fit their
// content give way.
class StackLayout final : public LayoutGroup {
 public:
  StackLayout(Axis direction, StackOptions options) : _direction(direction), _options(options) {}

  Axis Direction() const { return _direction; }
  const StackOptions& Options() const { return _options; }
  void SetOptions(StackOptions options);

  float PreferredLength(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  void ArrangeAlong(const std::vector<RectTransform*>& items);
  void ArrangeAcross(const std::vector<RectTransform*>& items, Axis axis);
  float Gaps(size_t items) const { return items > 1 ? _options.gap * static_cast<float>(items - 1) : 0; }

  Axis _direction;
  StackOptions _options;
};

struct GridOptions {
  Vec2 cell{100, 100};
  Vec2 gap;
  // Give one of the two; with neither, there are as many columns as the width holds.
  int columns = 0;
  int rows = 0;
  Insets padding;
  Vec2 align = Top;
};

// Cells of one size, filled row by row from the upper left.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(GridOptions options) : _options(options) {}

  float PreferredLength(Axis axis) override;
  void Arrange(Axis axis) override;

  // A band of that length over one row, that row and those after it moved down by as much, as a list opens by what
  // was tapped; a length of 0 closes it. There is one band at a time.
  void OpenBandAbove(int row, float length);
  // The row that one of its items stands in; none for a node that is no item of it.
  std::optional<int> RowOf(const Node& item) const;

 protected:
  // How many cells a row is moved to the right when it has `missing` cells fewer than the rows above it.
  virtual float IndentOfShortRow([[maybe_unused]] int missing) const { return 0; }

 private:
  int Columns(int items) const;
  float Span(Axis axis, int cells) const;
  // How far the band moves a row down; what it adds to a grid of that many rows is how far it moves the row after.
  float BandAbove(int row) const { return row >= _bandRow ? _bandLength : 0; }

  GridOptions _options;
  int _bandRow = 0;
  float _bandLength = 0;
};

}  // namespace bw::ui
