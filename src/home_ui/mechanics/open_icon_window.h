// Presents newly opened features one by one. Each breaks its padlock, flies at a tap to the place where it lives from
// now on, and is explained if it has a page.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "home_ui/play/play_button_controller.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "progression/mechanics/mechanic_records.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/resources/picture_loans.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class Sequence;
class SignalBus;
}  // namespace bw

namespace bw::Core {
class IConfigsController;
}

namespace bw::Game {
class MechanicInfoWindowService;
}

namespace bw::UI {

class ISoundManager;
class IViewManager;
class MetaLocationPanelService;

class OpenIconWindow final : public BaseUIControllerOf<std::vector<Game::OpenIconItem>> {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> contentCanvas, titleObject, buttonCanvas;
    // What flies, and the icon on it.
    Ref<ui::CanvasGroup> upgradesCanvasGroup;
    Ref<ui::Image> openIconImage, lock;
    Ref<Node> vfx;
    Ref<ui::Label> openText, titleText;
    Ref<ui::Button> button;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;

 private:
  // Where a feature appears on the home screen. One that has no place there has an icon at most.
  struct Place {
    const Sprite* Icon = nullptr;
    Ref<ui::RectTransform> Target;
    std::function<void()> Unlock;
  };

  void OnDestroy() override { _pictures.ReleaseAll(); }
  void MakeShowAnimation(Sequence& sequence) override;

  Task<> LockUp(Game::OpenIconItem item);
  void InitItem();
  Place PlaceOf(const Game::OpenIconItem& item);
  Place PlaceInEventsList();
  Place PlaceOnPlayPanel(Game::MechanicType mechanic);

  void CloseClick();
  void Land();
  void HideComplete();
  void ShowNext();
  void FinishShowWindow();

  Ref<MetaBottomPanelController> TabBar() const;
  Ref<PlayButtonController> PlayPanel() const;

  Inject<IViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Inject<SignalBus> _bus;
  Inject<MetaLocationPanelService> _metaLocationPanelService;
  Inject<Game::MechanicInfoWindowService> _infoService;
  Inject<Core::IConfigsController> _configsController;

  Parts _parts;
  Core::PictureLoans _pictures;
  OrderedMap<std::string, const Sprite*> _icons;
  size_t _itemIndex = 0;
  Place _place;
  bool _canClose = false;
};

void BuildOpenIconWindow(OpenIconWindow& view, ui::Builder& ui);

}  // namespace bw::UI
