// The tab bar of the home screen. Each tab opens its window over the island map, and Home brings the map back.
#pragma once

#include <map>

#include "engine/core/inject.h"
#include "home_ui/tabs/main_menu_button.h"
#include "home_ui/tabs/notifiable_controller.h"
#include "state/wallet/currency_data.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IConfigsController;
class ISceneFlowManager;
class IUserController;
class StatisticActionsController;
class VibrationController;
}  // namespace bw::Core

namespace bw::Game {
class CollectionWindowService;
class EquipController;
class ShopController;
class UpgradesController;
}  // namespace bw::Game

namespace bw::UI {

class ISoundManager;
class ViewManager;

class MetaBottomPanelController final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  struct Parts {
    Ref<Node> bar;
    std::map<MetaTabs, Ref<MainMenuButton>> buttons;
    std::map<MetaTabs, Window> windows;  // `Empty` for the map.
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  Task<> Show() override;

  // A tab that is locked, or shown already, only makes the sound.
  void ChangeTab(MetaTabs tab);
  // Turns the shop to where a currency is sold, as soon as its window is open. Does nothing on any other tab.
  Task<> SnapShopTo(Core::CurrencyData::Types currency);
  // The tab that is shown.
  MetaTabs PrevActiveTab() const { return _prevActiveTab; }

  void OpenIcon(MetaTabs tab) { ButtonOf(tab).SetState(MainMenuButtonState::Enabled); }
  void CloseIcon(MetaTabs tab) { ButtonOf(tab).SetState(MainMenuButtonState::Disabled); }
  const Sprite* GetIcon(MetaTabs tab) const { return ButtonOf(tab).Icon().Picture; }
  ui::RectTransform& GetIconTransform(MetaTabs tab) const { return ButtonOf(tab).Icon().GetRect(); }

  // A tab's button by the tab's name, and else the whole bar.
  Node* GetTutorialElement(const std::string& elementName) override;

 private:
  void FollowBadges();
  void SignalTab(MetaTabs tab);
  // False when there was nothing to switch.
  bool Activate(MetaTabs tab);
  void SendStata(const std::string& action, MetaTabs tab);
  void CheckTutor();
  MainMenuButton& ButtonOf(MetaTabs tab) const { return *_parts.buttons.at(tab); }

  Inject<ViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Inject<SignalBus> _signalBus;
  Inject<Core::VibrationController> _vibrationController;
  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::StatisticActionsController> _actionsController;
  Inject<Game::UpgradesController> _upgradesController;
  Inject<Game::EquipController> _equipController;
  Inject<Game::ShopController> _shopController;
  Inject<Game::CollectionWindowService> _collectionService;
  Parts _parts;
  std::vector<INotifiableController*> _notifiableControllers;
  MetaTabs _prevActiveTab = MetaTabs::None;
};

void BuildMetaBottomPanel(MetaBottomPanelController& view, ui::Builder& ui);

}  // namespace bw::UI
