// Keeps at most one parked view for each window or panel id, to be handed out in place of a new one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/prefab.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class IUIPool {
 public:
  virtual ~IUIPool() = default;
  virtual int PoolCount() const = 0;
  // The panels first.
  virtual std::vector<std::string> PoolObjectNames() const = 0;
};

class UIPool final : public IUIPool {
 public:
  using Id = std::variant<UiPanel, Window>;
  struct Taken {
    Ref<BaseUIController> View;
    bool Instantiated;
  };

  // Parked views wait, switched off, under `canvas`.
  explicit UIPool(Node& canvas, std::set<Id> poolable = {}) : _canvas(canvas), _poolable(std::move(poolable)) {}

  bool IsPoolable(Id id) const { return _poolable.contains(id); }
  // Parks a new view whatever its id, though only poolable ones are ever handed out.
  void PrePool(const Prefab& sample, Id id);
  Taken GetFromPool(const Prefab& sample, Id id, Node& parent);
  // Destroys a view that is not poolable.
  void ReturnToPool(const Ref<BaseUIController>& view, Id id);

  int PoolCount() const override { return static_cast<int>(_parked.size()); }
  std::vector<std::string> PoolObjectNames() const override;

 private:
  void Park(BaseUIController& view, Id id);

  Ref<Node> _canvas;
  std::set<Id> _poolable;
  std::map<Id, Ref<BaseUIController>> _parked;
};

}  // namespace bw::UI
