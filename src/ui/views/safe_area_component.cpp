/*
 * Builds two containers under a node fitted to the safe area, and picks a view's parent from the
 * flags in the view config.
 */
#include "ui/views/safe_area_component.h"

#include "engine/ui/builder.h"
#include "ui/views/view_config.h"

namespace bw::UI {

SafeAreaComponent::SafeAreaComponent() {
  const ui::Builder root(GetNode());
  root.Add<ui::SafeAreaFitter>();
  _defaultObjects = root.Box("DefaultObjects");
  _topObjects = root.Box("TopObjects");
}

Node& SafeAreaComponent::GetParentForPanel(UiPanel panel) const {
  return Container(_viewConfig->PanelNotNeedSafeZone(panel), _viewConfig->AlwaysTopPanel(panel));
}

Node& SafeAreaComponent::GetParentForWindow(Window window) const {
  return Container(_viewConfig->WindowNotNeedSafeZone(window), _viewConfig->AlwaysTopWindow(window));
}

Node& SafeAreaComponent::Container(bool outside, bool onTop) const {
  // Tested first, so it outweighs `onTop`: `RewardWindow` is in both window tables and goes to
  // this node's parent, not to `TopObjects`.
  if (outside) return *GetNode().Parent();
  return onTop ? TopObjects() : DefaultObjects();
}

}  // namespace bw::UI
