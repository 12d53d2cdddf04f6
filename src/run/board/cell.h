// A cell of the board in play: a point of the path, and the event that waits there.
#pragma once

#include <string>

#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "run/cells/cell_types.h"

namespace bw {
class Node;
}

namespace bw::Game {

class CellView;

// A place on the path, which shows a cell.
class ICellPoint {
 public:
  virtual ~ICellPoint() = default;

  virtual const std::string& Id() const = 0;
  // Empty for the last point.
  virtual std::string NextPointId() const = 0;
  // Throws for the first point.
  virtual std::string PrevPointId() const = 0;
  virtual int SortOrder() const = 0;
  virtual int Index() const = 0;
  virtual const Ref<CellView>& View() const = 0;
  virtual Node& ViewRefPoint() const = 0;
  virtual void SetView(CellView& view, const std::string& viewType) = 0;
  virtual void ResetView() = 0;
};

// It stays readable after its scene has gone.
class CellData {
 public:
  explicit CellData(ICellPoint& point)
      : Id(point.Id()),
        NextPointId(point.NextPointId()),
        SortOrder(point.SortOrder()),
        Index(point.Index()),
        CellPoint(point) {}

  bool IsLastPoint() const { return NextPointId.empty(); }

  void SetData(CellEventType eventType, std::string viewType, Ptr<ICellProperty> property, bool forceStop) {
    EventType = eventType;
    ViewType = std::move(viewType);
    CellProperty = std::move(property);
    ForceStop = forceStop;
  }
  void ResetData() { SetData(CellEventType::None, {}, nullptr, false); }

  const std::string Id;
  const std::string NextPointId;
  const int SortOrder;
  const int Index;
  const Ref<ICellPoint> CellPoint;

  CellEventType EventType = CellEventType::None;
  std::string ViewType;
  Ptr<ICellProperty> CellProperty;
  bool ForceStop = false;
};

using ICell = CellData;

}  // namespace bw::Game
