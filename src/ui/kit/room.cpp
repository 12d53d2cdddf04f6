#include "ui/kit/room.h"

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
    if (!Grid || Grid->OpenFor != &GetNode()) return;
    Grid->OpenFor = nullptr;
    Grid->GetNode().Get<ui::GridLayout>().OpenBandUnder(0, 0);
  }
};

}  // namespace

void MakeRoomUnder(Node& floating, const Node& item, float beside) {
  const Node* cell = &item;
  while (cell->Parent() && !cell->Parent()->TryGet<MakesRoom>()) cell = cell->Parent();
  Node* gridNode = cell->Parent();
  const auto* rect = floating.TryGet<ui::RectTransform>();
  if (!gridNode || !rect || !floating.Parent()) return;
  auto& grid = gridNode->Get<ui::GridLayout>();
  const std::optional<int> row = grid.RowOf(*cell);
  if (!row) return;

  // The band holds the floating thing, held off the item above it and clear of the row below, in the world.
  ui::RectTransform::RebuildLayouts();
  const float unit = floating.Parent()->WorldTransform().yAxis.Length();
  const float band = rect->WorldBounds().height + (beside + theme::SmallGap) * unit;
  grid.OpenBandUnder(*row, band / gridNode->WorldTransform().yAxis.Length());
  auto& makesRoom = gridNode->Get<MakesRoom>();
  makesRoom.OpenFor = &floating;
  floating.GetOrAdd<HoldsRoom>().Grid = makesRoom;

  // The item and the band under it in view, where a list holds the grid.
  if (auto* list = gridNode->FindInParents<ui::ScrollView>()) {
    ui::RectTransform::RebuildLayouts();
    const Rect shown = cell->Get<ui::RectTransform>().WorldBounds();
    list->BringIntoView({shown.x, shown.y - band, shown.width, shown.height + band});
  }
  ui::RectTransform::RebuildLayouts();
}

}  // namespace bw::kit
