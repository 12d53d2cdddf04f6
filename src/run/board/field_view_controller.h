// Lays a board out as a zigzag that climbs the screen, puts each cell's view on its point, and tells when one is
// touched.
#pragma once

#include <span>
#include <string>

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/events/event.h"
#include "engine/scene/node.h"
#include "run/board/cell.h"
#include "run/level/level_config.h"

namespace bw::Core {
class IResourceManager;
}

namespace bw::Game {

class CellPointView;
class ModelsController;

enum class CellPointViewDirectionType { TopRight, TopLeft, BottomRight, BottomLeft };

// The lowest that the camera may stand, at most `lowest`, so that none of `cells` (in the world) comes within `gap` of
// `keepClear`, an area that moves with the camera, given in the world with the camera at height 0. A cell that shares
// no column with it, or lies wholly below it, leaves the camera where it is.
float LowestCameraClearOf(float lowest, std::span<const Rect> cells, Rect keepClear, float gap);

class FieldViewController final : public Component {
 public:
  // Seconds for each unit of a step, and of a jump; and the pause after a jump.
  static constexpr float MoveTime = 0.0008f;
  static constexpr float JumpTime = 0.0015f;
  static constexpr float DelayBeforeLastStep = 0.5f;

  struct Layout {
    // Points between two turns.
    int RowLength = 5;
    // From one point to the next.
    Vec2 Step{130, 86};
    // How many points at each end the camera need not reach.
    int CellsCountForMinMax = 5;
  };

  // The points become children of `fieldRoot`, the first at its origin.
  explicit FieldViewController(Node& fieldRoot) : _fieldRoot(fieldRoot) {}

  // One point for each cell of the current board.
  void ConstructCellPoints(const LevelConfig& level);
  void SetPropertyView(const std::string& cellId, CellEventType eventType, const std::string& viewType);
  void ResetPropertyView(const std::string& cellId) { _cellPoints.at(cellId)->ResetView(); }

  // By id, in walking order.
  const OrderedMap<std::string, Ref<ICellPoint>>& CellPoints() const { return _cellPoints; }

  Layout Shape;
  // The camera's range.
  float MinY = 0, MaxY = 0;

  // With the path, in the world.
  Event<std::vector<Vec2>> LaidOut;
  Event<Ref<CellView>> CellTouched;

 private:
  void OnCreate() override;
  void PlacePoints(int count);
  void SortPoints();
  void HandleTouch(Vec2 world);

  Inject<Core::IResourceManager> _resourceManager;
  Inject<ModelsController> _modelsController;
  Ref<Node> _fieldRoot;
  LevelConfig _level;
  OrderedMap<std::string, Ref<ICellPoint>> _cellPoints;
};

}  // namespace bw::Game
