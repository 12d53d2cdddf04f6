// The part of the canvas that no notch covers, with the two containers in which views live. Within a container, a
// later view is drawn over an earlier one.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "ui/views/view_ids.h"

namespace bw::UI {

class IViewConfig;

class SafeAreaComponent final : public Component {
 public:
  SafeAreaComponent();

  Node& DefaultObjects() const { return *_defaultObjects; }
  Node& TopObjects() const { return *_topObjects; }

  // One of the containers, or the whole canvas for a view that needs no safe zone.
  Node& GetParentForPanel(UiPanel panel) const;
  Node& GetParentForWindow(Window window) const;

 private:
  Node& Container(bool outside, bool onTop) const;

  LazyInject<IViewConfig> _viewConfig;
  Ref<Node> _defaultObjects, _topObjects;
};

}  // namespace bw::UI
