// The island map, the home screen's main view. The home scene makes it, and its service runs it.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"
#include "ui/widgets/vertical_snap_scroll.h"

namespace bw::UI {

class MetaHeroComponent;
class MetaLocationPanelService;

class MetaLocationPanel final : public BaseUIController {
 public:
  Task<> Show() override;
  void HideButtons();

  Prefab LocationIslandItem;
  Ref<UI::VerticalSnapScroll> VerticalSnapScroll;
  Ref<MetaHeroComponent> HeroComponent;
  // Back to the frontier: down from a locked island, and up from an older one.
  Ref<ui::Button> ReturnButton, ReturnUpButton;

 private:
  void OnDestroy() override;

  Inject<MetaLocationPanelService> _service;
};

void BuildMetaLocationPanel(MetaLocationPanel& view, ui::Builder& ui);

}  // namespace bw::UI
