/*
 * Chains the points of the path in both directions and lets each hold one cell view, which takes
 * over the point's sorting order.
 */
#include "run/views/cell_point_view.h"

#include "engine/render/renderer.h"
#include "run/views/cell_view.h"

namespace bw::Game {

void CellPointView::OnCreate() {
  _sortingGroup = GetNode().Add<SortingGroup>();
  _sortingGroup->SortingLayer = SortingLayer::Field;
}

void CellPointView::LinkTo(CellPointView& next) {
  _next = next;
  next._previous = this;
}

// The sorting group exists only from OnCreate on; before that the order is 0.
int CellPointView::SortOrder() const { return _sortingGroup ? _sortingGroup->SortingOrder : 0; }

void CellPointView::SetView(CellView& view, const std::string& viewType) {
  _view = view;
  view.UpdateSortingOrder(SortOrder());
  view.UpdateView(viewType);
}

void CellPointView::ResetView() {
  // The field is emptied before the node is destroyed, so a second call finds nothing to do.
  if (const Ref<CellView> view = std::exchange(_view, {})) view->GetNode().Destroy();
}

}  // namespace bw::Game
