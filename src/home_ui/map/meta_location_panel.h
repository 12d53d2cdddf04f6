// The island map, the home screen's main view. The home scene makes it, and its service runs it.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"
#include "ui/widgets/vertical_snap_scroll.h"

namespace bw::UI {

class MetaHeroComponent;
class MetaLocationPanelService;
class ViewManager;

class MetaLocationPanel final : public BaseUIController {
 public:
  Task<> Show() override;
  void HideButtons();
  // What stands over the map at the screen's corners, in the world: each control of the tasks, the offers and the
  // settings, with its words. An island's name passes between them.
  std::vector<Rect> CornerAreas() const;

  Prefab LocationIslandItem;
  Ref<UI::VerticalSnapScroll> VerticalSnapScroll;
  Ref<MetaHeroComponent> HeroComponent;
  // Back to the frontier: down from a locked island, and up from an older one.
  Ref<ui::Button> ReturnButton, ReturnUpButton;

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;

  Inject<MetaLocationPanelService> _service;
  Inject<ViewManager> _viewManager;
};

void BuildMetaLocationPanel(MetaLocationPanel& view, ui::Builder& ui);

}  // namespace bw::UI
