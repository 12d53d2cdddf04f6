/*
 * Builds the board's geometry from the field models: points in a zigzag, their drawing order and
 * the camera's range, then announces the path through LaidOut. ConstructCellPoints must come
 * before SetPropertyView, which finds points by id and takes chip names from the level kept there.
 * Touches go from the event system through the colliders to CellTouched. A free function works out
 * how far the camera must drop to keep cells clear of an area.
 */
#include "run/board/field_view_controller.h"

#include "engine/core/log.h"
#include "engine/render/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "run/level/models_controller.h"
#include "run/views/cell_point_view.h"
#include "run/views/cell_view.h"
#include "state/resources/resource_manager.h"

namespace bw::Game {
namespace {

using Direction = CellPointViewDirectionType;

// Signs follows the order of the enum's values, so the two must change together: TopLeft is 1 and
// turns a step of {130, 86} into {-130, 86}.
Vec2 StepTowards(Direction direction, Vec2 step) {
  static constexpr std::array<Vec2, 4> Signs{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
  return step * Signs.at(static_cast<size_t>(direction));
}

// Empty for a cell without an event.
std::string ChipOf(const LevelConfig& level, CellEventType eventType) {
  switch (eventType) {
    using enum CellEventType;
    case None: return {};
    case Start: return level.StartChip;
    case ChangeStats: return level.ChangeStatsChip;
    case Heal: return level.HealEventChip;
    case Choice: return level.ChoiceEventChip;
    case MiniGame: return level.MiniGameChip;
    case Enemy: return level.EnemyChip;
    case MiniBoss: return level.MiniBossChip;
    case Boss: return level.BossChip;
    case Elixir: return level.ElixirChip;
  }
  throw std::invalid_argument(Format("Unknown cell event type {0}", eventType));
}

}  // namespace

// Lowering the camera only moves the area further down, so a cell once clear above it stays clear.
float LowestCameraClearOf(float lowest, std::span<const Rect> cells, Rect keepClear, float gap) {
  // Passes repeat until one moves nothing, since dropping clear of one cell may bring the area
  // down onto another. With the area from 0 to 100, a gap of 10 and a cell whose bottom is at 50,
  // lowest goes from 0 to 50 - 10 - 100 = -60; the next pass finds top at 50 and leaves it.
  for (bool lowered = true; lowered;) {
    lowered = false;
    const float top = keepClear.Max().y + lowest + gap, bottom = keepClear.y + lowest;
    for (const Rect cell : cells) {
      if (cell.Max().x <= keepClear.x || cell.x >= keepClear.Max().x) continue;
      if (cell.y >= top || cell.Max().y <= bottom) continue;
      // Rounding may leave a cell just touching where it was put clear: that one is done.
      if (const float clear = cell.y - gap - keepClear.Max().y; clear < lowest) {
        lowest = clear;
        lowered = true;
      }
    }
  }
  return lowest;
}

void FieldViewController::OnCreate() {
  if (ui::EventSystem* touches = ui::EventSystem::Current()) {
    touches->Pressed.Subscribe(*this, [this](const ui::PointerEvent& touch) {
      if (!touch.Over) HandleTouch(touch.World);
    });
  }
}

void FieldViewController::ConstructCellPoints(const LevelConfig& level) {
  _level = level;
  const int count = static_cast<int>(_modelsController->FieldModels.size());
  // An empty board raises no LaidOut and leaves the camera's range as it was.
  if (count == 0) return Log::Error("Current seed model is null! Set seed model first!");
  PlacePoints(count);
  SortPoints();

  std::vector<Vec2> path;
  for (const auto& [id, point] : _cellPoints) path.push_back(point->ViewRefPoint().Position());
  // With a setting of 5 and 30 cells the range runs from point 5 to point 25. With 5 cells or
  // fewer the margin is 0 and it runs from the first point to the last, where max keeps the index
  // inside the path.
  const int margin = Shape.CellsCountForMinMax < count ? Shape.CellsCountForMinMax : 0;
  MinY = path.at(margin).y;
  MaxY = path.at(count - std::max(margin, 1)).y;
  LaidOut(std::move(path));
}

void FieldViewController::PlacePoints(int count) {
  CellPointView* previous = nullptr;
  for (int index = 0; index < count; ++index) {
    const std::string id = Format("Cell{0}", index);
    CellPointView& point = _fieldRoot->AddChild(previous ? id : id + "Start").Add<CellPointView>(id, index);
    if (previous) {
      // With rows of 5, points 1 to 5 step right, 6 to 10 left, and 11 to 15 right again.
      const Direction direction = (index - 1) / Shape.RowLength % 2 == 0 ? Direction::TopRight : Direction::TopLeft;
      point.GetNode().SetLocalPosition(previous->GetNode().LocalPosition() + StepTowards(direction, Shape.Step));
      previous->LinkTo(point);
    }
    _cellPoints.Add(id, point);
    previous = &point;
  }
}

// What is lower on the screen is nearer, and drawn in front.
void FieldViewController::SortPoints() {
  std::vector<SortingGroup*> groups = GetNode().FindAllInChildren<SortingGroup>();
  std::erase_if(groups, [](const SortingGroup* group) { return group->SortingLayer != SortingLayer::Field; });
  std::ranges::stable_sort(groups, {}, [](const SortingGroup* group) { return group->GetNode().Position().y; });
  // The groups now run from lowest to highest, so of three the lowest gets 3 and the highest 1.
  int order = static_cast<int>(groups.size());
  for (SortingGroup* group : groups) group->SortingOrder = order--;
}

void FieldViewController::SetPropertyView(const std::string& cellId, CellEventType eventType,
                                          const std::string& viewType) {
  ICellPoint& point = *_cellPoints.at(cellId);
  const std::string chip = ChipOf(_level, eventType);
  CellView* view = chip.empty() ? nullptr
                                : _resourceManager->InstantiatePrefabByName<CellView>(chip, Core::ResourceGroup::fields,
                                                                                      &point.ViewRefPoint());
  if (!view) return Log::Error(Format("View for {0} with property {1} not found", cellId, eventType));
  point.SetView(*view, viewType);
}

void FieldViewController::HandleTouch(Vec2 world) {
  for (const Collider* collider : Collider::AllAt(world)) {
    // Ends the search, so whatever AllAt lists after this collider is not touched.
    if (collider->GetNode().Layer() == Layer::BlockClick) return;
    CellView* view = collider->IsTrigger ? collider->GetNode().FindInParents<CellView>() : nullptr;
    if (view) CellTouched(view);
  }
}

}  // namespace bw::Game
