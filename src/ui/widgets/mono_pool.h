// A pool of scene objects made from one template and handed out as their component `T`, such as the rows of a list.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace bw::UI {

template <class T>
class MonoPool {
 public:
  // Makes the first few, switched off.
  void Init() {
    for (size_t made = 0; made < InitialSize && Count() < MaxSize; ++made) Park(Create());
  }

  // Switched on and last among its siblings. When all `MaxSize` are out, the oldest is handed out again as it is.
  Ref<T> Get() {
    std::erase(_pooledItems, nullptr);
    Ref<T> item;
    if (!_pooledItems.empty()) {
      item = _pooledItems.back();
      _pooledItems.pop_back();
    } else if (Count() >= MaxSize && !_activeItems.empty()) {
      item = _activeItems.front();
      _activeItems.erase(_activeItems.begin());
    }
    if (!item) item = Create();
    SetActive(item, true);
    item->GetNode().SetAsLastSibling();
    return _activeItems.emplace_back(item);
  }

  // Returning one twice does not put it into the pool twice.
  void Return(Ref<T> item) {
    if (!item || std::ranges::count(_pooledItems, item) > 0) return;
    if (_pooledItems.size() >= MaxSize) return Destroy(item);
    std::erase(_activeItems, item);
    Park(item);
  }

  void ReturnAll() {
    for (const Ref<T>& item : std::exchange(_activeItems, {})) Return(item);
  }

  void Destroy(Ref<T> item) {
    if (!item) return;
    std::erase(_activeItems, item);
    item->GetNode().Destroy();
  }

  void DestroyAll() {
    for (const Ref<T>& item : std::exchange(_activeItems, {})) Destroy(item);
    for (const Ref<T>& item : std::exchange(_pooledItems, {})) Destroy(item);
  }

  // In the order in which they were handed out.
  const std::vector<Ref<T>>& ActiveElements() const { return _activeItems; }

  Prefab Template;
  Ref<Node> Parent;
  size_t InitialSize = 5;
  size_t MaxSize = 50;

 private:
  size_t Count() const { return _pooledItems.size() + _activeItems.size(); }
  Ref<T> Create() const { return Template.template Instantiate<T>(*Parent); }

  void Park(const Ref<T>& item) {
    SetActive(item, false);
    item->GetNode().SetParent(*Parent);
    _pooledItems.push_back(item);
  }

  std::vector<Ref<T>> _pooledItems, _activeItems;
};

}  // namespace bw::UI
