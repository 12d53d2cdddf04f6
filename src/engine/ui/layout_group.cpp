/*
 * Children are measured and placed one axis at a time, in a stack or in a grid. PreferredLength
 * tells how much room they want, padding included, and Arrange gives each a start and a length.
 * Both take their children from Items, so that measuring and placing agree on who counts. Starts
 * are measured from the left or from the top.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <numeric>

namespace bw::ui {
namespace {

// Division rounded up, for amounts from 0 and a positive divisor: 7 by 3 gives 3.
int DivideUp(int amount, int by) { return (amount + by - 1) / by; }

}  // namespace

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  const Node& node = GetNode();
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    auto* rect = child.TryGet<RectTransform>();
    if (rect && child.ActiveSelf() && !child.IsDoomed() && !rect->IgnoresLayout()) items.push_back(rect);
  }
  return items;
}

float LayoutGroup::StartOf(Axis axis, float length, const Insets& padding, Vec2 align) const {
  const float spare = Along(GetRect().Size() - padding.Total(), axis) - length;
  // Alignment counts upwards but starts count downwards, hence the flip. With a height of 100,
  // padding of 10 at both ends and a length of 30, the spare 50 gives a start of 35 when centred
  // and 10 at the top. Content that is too long makes the spare negative and sticks out.
  return axis == Axis::X ? padding.Left + spare * align.x : padding.Top + spare * (1 - align.y);
}

void StackLayout::SetOptions(StackOptions options) {
  _options = options;
  GetRect().InvalidateLayout();
}

float StackLayout::PreferredLength(Axis axis) {
  const auto items = Items();
  float length = axis == _direction ? Gaps(items.size()) : 0;
  for (const RectTransform* item : items) {
    // Growing children count with their own preferred length here, though ArrangeAlong starts them
    // from 0.
    const float own = item->PreferredLength(axis);
    length = axis == _direction ? length + own : std::max(length, own);
  }
  return length + Along(_options.padding.Total(), axis);
}

void StackLayout::Arrange(Axis axis) {
  auto items = Items();
  if (_options.reverse) std::ranges::reverse(items);
  axis == _direction ? ArrangeAlong(items) : ArrangeAcross(items, axis);
}

void StackLayout::ArrangeAlong(const std::vector<RectTransform*>& items) {
  const Axis axis = _direction;
  std::vector<float> lengths;
  // Say 300 of room, gaps of 10, a fixed child of 100 and two growing ones of weights 1 and 3. The
  // spare is 300 - 20 - 100 = 180, shared out as 45 and 135. Without spare room the growing ones
  // stay at 0.
  float spare = Along(GetRect().Size() - _options.padding.Total(), axis) - Gaps(items.size());
  float weights = 0, yielding = 0;
  for (const RectTransform* item : items) {
    const Sizing sizing = item->SizingAlong(axis);
    spare -= lengths.emplace_back(sizing == Sizing::Grow ? 0 : item->PreferredLength(axis));
    if (sizing == Sizing::Grow) weights += item->GrowWeight;
    // Only a row collects yielding lengths; in a column that is too short, children keep their
    // lengths and overflow.
    if (sizing == Sizing::Fit && axis == Axis::X) yielding += lengths.back();
  }

  for (size_t i = 0; i < items.size(); ++i) {
    const Sizing sizing = items[i]->SizingAlong(axis);
    if (sizing == Sizing::Grow && spare > 0 && weights > 0) lengths[i] = spare * items[i]->GrowWeight / weights;
    // The shortfall is shared in proportion: with 50 too little and 150 yielding, each keeps two
    // thirds. The lower bound of 0 holds when the shortfall exceeds all that can yield.
    if (sizing == Sizing::Fit && spare < 0 && yielding > 0) lengths[i] *= std::max(0.f, 1 + spare / yielding);
  }

  const float total = std::accumulate(lengths.begin(), lengths.end(), Gaps(items.size()));
  float start = StartOf(axis, total, _options.padding, _options.align);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->Place(axis, start, lengths[i]);
    start += lengths[i] + _options.gap;
  }
}

void StackLayout::ArrangeAcross(const std::vector<RectTransform*>& items, Axis axis) {
  const float room = Along(GetRect().Size() - _options.padding.Total(), axis);
  for (RectTransform* item : items) {
    const Sizing sizing = item->SizingAlong(axis);
    float length = sizing == Sizing::Grow ? room : item->PreferredLength(axis);
    // Only children that fit their content are cut to the room; a fixed one may stick out.
    if (sizing == Sizing::Fit) length = std::min(length, room);
    item->Place(axis, StartOf(axis, length, _options.padding, _options.align), length);
  }
}

// The result must be at least 1, as callers divide by it.
int GridLayout::Columns(int items) const {
  if (_options.columns > 0) return _options.columns;
  if (_options.rows > 0) return std::max(1, DivideUp(items, _options.rows));
  constexpr float Tolerance = 0.001f;
  // The last cell needs no gap after it, so one gap is added to the room: a width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The tolerance keeps a rounding error
  // from losing the last one.
  const float room = GetRect().Size().x - _options.padding.Total().x + _options.gap.x + Tolerance;
  const float step = _options.cell.x + _options.gap.x;
  return std::max(1, step > 0 ? FloorToInt(room / step) : items);
}

// Three cells of 100 with gaps of 10 span 320. No cells span 0, not a negative gap.
float GridLayout::Span(Axis axis, int cells) const {
  return cells > 0 ? Along((_options.cell + _options.gap) * static_cast<float>(cells) - _options.gap, axis) : 0;
}

float GridLayout::PreferredLength(Axis axis) {
  const int items = static_cast<int>(Items().size());
  const bool flexible = _options.columns <= 0 && _options.rows <= 0;
  // With neither number given, the preferred width aims at a square: 10 items ask for 4 columns.
  // The height goes by the columns that the current width holds, so the width has to be settled
  // first.
  const int columns = flexible ? CeilToInt(std::sqrt(items)) : Columns(items);
  const int rows = _options.rows > 0 ? _options.rows : DivideUp(items, Columns(items));
  const float band = axis == Axis::Y && rows > 0 ? BandAbove(rows - 1) : 0;
  return Span(axis, axis == Axis::X ? columns : rows) + band + Along(_options.padding.Total(), axis);
}

void GridLayout::Arrange(Axis axis) {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const int columns = Columns(count);
  const int inFullRows = count / columns * columns;
  // Only columns in use count for alignment, so 3 items in a grid of 5 columns are centred as 3.
  const int cells = axis == Axis::X ? std::min(columns, count) : DivideUp(count, columns);
  const float band = axis == Axis::Y && cells > 0 ? BandAbove(cells - 1) : 0;
  const float start = StartOf(axis, Span(axis, cells) + band, _options.padding, _options.align);

  for (int i = 0; i < count; ++i) {
    auto place = static_cast<float>(axis == Axis::X ? i % columns : i / columns);
    // With 11 items in 4 columns, items 8 to 10 form the short row, with 1 missing. A short row
    // that is the only one is not indented.
    if (axis == Axis::X && inFullRows > 0 && i >= inFullRows) place += IndentOfShortRow(columns - count % columns);
    const float above = axis == Axis::Y ? BandAbove(i / columns) : 0;
    items[i]->Place(axis, start + above + place * Along(_options.cell + _options.gap, axis),
                    Along(_options.cell, axis));
  }
}

void GridLayout::OpenBandAbove(int row, float length) {
  if (row == _bandRow && length == _bandLength) return;
  _bandRow = row;
  _bandLength = std::max(0.f, length);
  GetRect().InvalidateLayout();
}

std::optional<int> GridLayout::RowOf(const Node& item) const {
  const auto items = Items();
  // Positions are counted among the laid-out items only. A node without a rectangle gives null,
  // which Items never holds, so it is not found.
  const auto found = std::ranges::find(items, item.TryGet<RectTransform>());
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin()) / Columns(static_cast<int>(items.size()));
}

}  // namespace bw::ui
