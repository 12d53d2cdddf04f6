/*
 * Hands out a parked view when its id is poolable and one is waiting, and otherwise instantiates;
 * returned views are parked again or destroyed.
 */
#include "ui/views/ui_pool.h"

namespace bw::UI {

void UIPool::PrePool(const Prefab& sample, Id id) { Park(sample.Instantiate<BaseUIController>(*_canvas), id); }

UIPool::Taken UIPool::GetFromPool(const Prefab& sample, Id id, Node& parent) {
  if (!IsPoolable(id) || !_parked.contains(id)) return {sample.Instantiate<BaseUIController>(parent), true};
  // Taking the entry out of the map frees the id, so the same view can be parked again later.
  const Ref<BaseUIController> view = _parked.extract(id).mapped();
  view->GetNode().SetParent(parent, Node::Keep::LocalPose);
  SetActive(view, true);
  return {view, false};
}

void UIPool::ReturnToPool(const Ref<BaseUIController>& view, Id id) {
  if (view) IsPoolable(id) ? Park(*view, id) : view->GetNode().Destroy();
}

std::vector<std::string> UIPool::PoolObjectNames() const {
  std::vector<std::string> names;
  // A variant orders by alternative before value, which puts panels ahead of windows.
  for (const auto& [id, view] : _parked) names.push_back(view->GetNode().Name());
  return names;
}

void UIPool::Park(BaseUIController& view, Id id) {
  if (!_parked.emplace(id, view).second) return;
  view.GetNode().SetActive(false);
  view.GetNode().SetParent(*_canvas, Node::Keep::LocalPose);
}

}  // namespace bw::UI
