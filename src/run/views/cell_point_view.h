// One point of the board's path, linked to its neighbours. All that stands on it is sorted as one.
#pragma once

#include "engine/scene/node.h"
#include "run/board/cell.h"

namespace bw {
class SortingGroup;
}

namespace bw::Game {

class CellPointView final : public Component, public ICellPoint {
 public:
  CellPointView(std::string id, int index) : _id(std::move(id)), _index(index) {}

  // Makes `next` the point after this one.
  void LinkTo(CellPointView& next);

  const std::string& Id() const override { return _id; }
  std::string NextPointId() const override { return _next ? _next->Id() : ""; }
  std::string PrevPointId() const override { return _previous->Id(); }
  int SortOrder() const override;
  int Index() const override { return _index; }
  const Ref<CellView>& View() const override { return _view; }
  Node& ViewRefPoint() const override { return GetNode(); }
  void SetView(CellView& view, const std::string& viewType) override;
  void ResetView() override;

 private:
  void OnCreate() override;

  std::string _id;
  int _index;
  Ref<CellPointView> _next, _previous;
  Ref<SortingGroup> _sortingGroup;
  Ref<CellView> _view;
};

}  // namespace bw::Game
