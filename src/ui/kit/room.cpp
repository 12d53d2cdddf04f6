#include "ui/kit/room.h"

#include <algorithm>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/theme.h"

namespace bw::kit {
namespace {

// Closes the band that its floating thing opened, as that goes or hides; one opened since for another is left.
class HoldsRoom final : public Component {
 public:
  Ref<MakesRoom> Grid;

 private:
  void OnDisable() override { Close(); }
  void OnDestroy() override { Close(); }
  void Close() {
    if (Grid) Grid->Close(GetNode());
  }
};

// What the items of one row of the grid draw, from the lowest to the highest, in the world, also where the list
// holds it out of view: a badge or the light of a reward reaches past its cell.
std::optional<Rect> DrawnRow(const Node& grid, int row) {
  const auto& layout = grid.Get<ui::GridLayout>();
  std::optional<Rect> drawn;
  for (int i = 0; i < grid.ChildCount(); ++i) {
    const Node& item = grid.Child(i);
    if (layout.RowOf(item) != row) continue;
    for (const ui::Graphic* graphic : item.FindAllInChildren<ui::Graphic>(Node::Search::ActiveOnly)) {
      const auto* rect = graphic->GetNode().TryGet<ui::RectTransform>();
      if (!rect || !graphic->Enabled() || graphic->Tint.a <= 0) continue;
      drawn = drawn ? drawn->Union(rect->WorldBounds()) : rect->WorldBounds();
    }
  }
  return drawn;
}

}  // namespace

void MakesRoom::Open(const Node& floating, int row, float length) {
  if (!std::exchange(_listening, true)) _input->Touched.Subscribe(*this, &MakesRoom::OnTouch);
  _openFor = &floating;
  _closing = false;
  GetNode().Get<ui::GridLayout>().OpenBandAbove(row, length);
}

void MakesRoom::Close(const Node& floating) {
  if (_openFor != &floating) return;
  _openFor = nullptr;
  _closing = true;
  if (_fingersDown.empty()) CloseNow();
}

void MakesRoom::OnTouch(const Touch& touch) {
  if (touch.Phase == TouchPhase::Down) {
    _fingersDown.insert(touch.Finger);
  } else if (touch.Phase == TouchPhase::Up || touch.Phase == TouchPhase::Cancel) {
    _fingersDown.erase(touch.Finger);
    if (_closing && _fingersDown.empty()) CloseNow();
  }
}

void MakesRoom::CloseNow() {
  _closing = false;
  GetNode().Get<ui::GridLayout>().OpenBandAbove(0, 0);
}

std::optional<Rect> MakeRoomAbove(Node& floating, const Node& item, float beside) {
  const Node* cell = &item;
  while (cell->Parent() && !cell->Parent()->TryGet<MakesRoom>()) cell = cell->Parent();
  Node* gridNode = cell->Parent();
  const auto* rect = floating.TryGet<ui::RectTransform>();
  if (!gridNode || !rect || !floating.Parent()) return std::nullopt;
  auto& makesRoom = gridNode->Get<MakesRoom>();
  const std::optional<int> row = gridNode->Get<ui::GridLayout>().RowOf(*cell);
  if (!row) return std::nullopt;

  // The band holds the floating thing between what the row above draws and what the item's row draws, held off the
  // latter as it stands beside the item, clear of the former, and with a step to spare for finding its place; less
  // what already stands free between them, or more where they already overlap, in the world.
  makesRoom.Open(floating, *row, 0);
  ui::RectTransform::RebuildLayouts();
  const float unit = floating.Parent()->WorldTransform().yAxis.Length();
  const float needed = rect->WorldBounds().height + (beside + 2 * theme::SmallGap) * unit;
  const auto own = DrawnRow(*gridNode, *row);
  const auto above = *row > 0 ? DrawnRow(*gridNode, *row - 1) : std::nullopt;
  const float free = own && above ? above->y - own->Max().y : 0;
  const float band = std::max(0.f, needed - free);
  makesRoom.Open(floating, *row, band / gridNode->WorldTransform().yAxis.Length());
  floating.GetOrAdd<HoldsRoom>().Grid = makesRoom;

  // Across the grid, from the top of what the item's row draws.
  const Node& grid = *gridNode;
  const auto room = [&]() -> std::optional<Rect> {
    ui::RectTransform::RebuildLayouts();
    const auto drawn = DrawnRow(grid, *row);
    const Rect across = grid.Get<ui::RectTransform>().WorldBounds();
    return drawn ? std::optional(Rect{across.x, drawn->Max().y, across.width, needed}) : std::nullopt;
  };
  // The item and the room over it in view, where a list holds the grid.
  auto* list = gridNode->FindInParents<ui::ScrollView>();
  if (const auto made = room(); made && list)
    list->BringIntoView(cell->Get<ui::RectTransform>().WorldBounds().Union(*made));
  return room();
}

}  // namespace bw::kit
