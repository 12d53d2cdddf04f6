// A canvas on the stage, over the fighters, that lends out overlays of one kind and keeps the spare ones.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"

namespace bw::UI {

template <class Overlay>
class OverlayCanvas : public Component {
 public:
  // Makes that many in advance.
  void Reserve(int count) {
    for (int i = 0; i < count; ++i) _spares.push_back(Create());
  }

  Overlay& Take() {
    std::erase(_spares, nullptr);
    if (_spares.empty()) return Create();
    Overlay& overlay = *_spares.back();
    _spares.pop_back();
    return overlay;
  }

  // It is neither hidden nor cleared: what it shows plays out where it stands.
  void Release(const Ref<Overlay>& overlay) { _spares.push_back(overlay); }

 protected:
  OverlayCanvas(Prefab prefab, int sortingOrder) : _prefab(std::move(prefab)) {
    GetNode().template Add<ui::Canvas>().SortingOrder = sortingOrder;
  }

 private:
  Overlay& Create() { return _prefab.Instantiate<Overlay>(GetNode()); }

  Prefab _prefab;
  std::vector<Ref<Overlay>> _spares;
};

// Back to front. Bars lie under the effects, texts over them.
namespace OverlayOrder {
inline constexpr int HealthBars = 250, Drops = 900, Statuses = 910, Damage = 920;
}

}  // namespace bw::UI
