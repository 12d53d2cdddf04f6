/*
 * Runs the tab bar of the home screen: it locks or opens each configured tab, switches windows on
 * a tap and keeps the buttons' badges current. Show wires this up and opens Home, while later taps
 * enter through ChangeTab; both paths meet in Activate, the one place that moves _prevActiveTab.
 * That field decides whether a tap is a repeat, which button goes back to normal and how long
 * SnapShopTo waits. BuildMetaBottomPanel must have bound the buttons and windows before any of
 * this runs.
 */
#include "home_ui/tabs/meta_bottom_panel.h"

#include "economy/shop/shop_controller.h"
#include "engine/async/wait.h"
#include "engine/core/strings.h"
#include "engine/events/signal_bus.h"
#include "home_ui/shop/shop_window.h"
#include "progression/collection/collection_window_service.h"
#include "progression/equipment/equip_controller.h"
#include "progression/home/meta_scene_behaviour.h"
#include "progression/upgrades/upgrades_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/device/vibration_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

Task<> MetaBottomPanelController::Show() {
  // Button states and FollowBadges must come before Activate(Home) below: Activate refuses a
  // Disabled button and reads the badge sources that FollowBadges lists.
  for (const MetaTabInfo& info : _configsController->SystemModel().MetaTabsConfig->MetaTabInfos) {
    const MetaTabs tab = info.MetaTab;
    _userController->User().OpenMechanicsData->Contains(info.MechanicType) ? OpenIcon(tab) : CloseIcon(tab);
    ButtonOf(tab).Button().Clicked.Subscribe(*this, [this, tab] { ChangeTab(tab); });
  }
  FollowBadges();
  SignalTab(MetaTabs::Home);
  // Home is opened without ChangeTab, so the start makes no sound or vibration and reports "show"
  // but no "tap".
  Activate(MetaTabs::Home);
  return BaseUIController::Show();
}

// The events report changes only; the state at the start is read by Activate from the same list.
void MetaBottomPanelController::FollowBadges() {
  _notifiableControllers = {&*_upgradesController, &*_equipController, &*_shopController, &*_collectionService};
  for (INotifiableController* source : _notifiableControllers) {
    source->NotificationStatusChanged.Subscribe(
        *this, [this](MetaTabs tab, bool show) { ButtonOf(tab).ShowNotification(show); });
    source->AdditionalNotificationStatusChanged.Subscribe(
        *this, [this](MetaTabs tab, bool show) { ButtonOf(tab).ShowAdditionalNotification(show); });
  }
}

void MetaBottomPanelController::ChangeTab(MetaTabs tab) {
  SignalTab(tab);
  _soundManager->Play(AudioClipType::Sound_Tub_02);
  SendStata("tap", tab);
  // A repeated or locked tap ends here: it has been signalled, heard and counted as a tap, but it
  // leaves the panels alone and skips the tutorial check.
  if (!Activate(tab)) return;
  const auto home = _sceneFlowManager->GetSceneController<Game::MetaSceneBehaviour>();
  _parts.windows.at(tab) == Window::Empty ? home->ShowPanels() : home->HidePanels();
  _vibrationController->VibrateEffect(Core::VibrationEffect::SHORT_VIBRATION);
  CheckTutor();
}

// The shop waits for the window of the tab that was left to close.
Task<> MetaBottomPanelController::SnapShopTo(Core::CurrencyData::Types currency) {
  // Checked again each frame, so leaving the shop ends the wait, and a window that is not there or
  // not active yet just costs another frame.
  while (_prevActiveTab == MetaTabs::Shop) {
    const auto shop = _viewManager->Get<ShopWindow>(Window::ShopWindow);
    if (shop && shop->UiActive()) co_return shop->SnapToOffset(ShopWindow::OffsetOf(currency));
    co_await NextFrame();
  }
}

bool MetaBottomPanelController::Activate(MetaTabs tab) {
  if (tab == _prevActiveTab || ButtonOf(tab).CurrentState() == MainMenuButtonState::Disabled) return false;
  ButtonOf(tab).SetState(MainMenuButtonState::Active);
  // From Home to Shop, Shop turns Active, _prevActiveTab becomes Shop and Home goes back to
  // Enabled. On the first call the previous tab is None, which has no button to restore.
  if (const MetaTabs previous = std::exchange(_prevActiveTab, tab); previous != MetaTabs::None) OpenIcon(previous);

  // A tab that was left before its window could open must not have it open over this one.
  for (const auto& [other, window] : _parts.windows) _viewManager->DropQueuedRequest(window);
  _viewManager->HideActiveWindow();
  if (const Window window = _parts.windows.at(tab); window != Window::Empty) _viewManager->Show(window);
  SendStata("show", tab);

  // Each successful switch reads all badges afresh, which also covers the first one, before any
  // change event has come.
  for (const INotifiableController* source : _notifiableControllers) {
    ButtonOf(source->Tab()).ShowNotification(source->NeedShowNotification());
    ButtonOf(source->Tab()).ShowAdditionalNotification(source->NeedShowAdditionalNotification());
  }
  return true;
}

void MetaBottomPanelController::SignalTab(MetaTabs tab) {
  _signalBus->Fire(Game::TutorialSignal{Format("change_tab_{0}", tab)});
}

void MetaBottomPanelController::SendStata(const std::string& action, MetaTabs tab) {
  _actionsController->SendActionsEvent({.name1 = "tabs", .action = action, .name2 = ToLower(EnumName(tab))});
}

void MetaBottomPanelController::CheckTutor() {
  const Core::UserData& user = _userController->User();
  // The "open_shop" signal goes out only while "metaShopTutorial" is not completed and Equip is
  // open; until then each further switch fires it again.
  if (std::ranges::count(user.CompletedTutorials, "metaShopTutorial") > 0) return;
  if (user.OpenMechanicsData->Contains(Game::MechanicType::Equip))
    _signalBus->Fire(Game::TutorialStartSignal{"open_shop"});
}

Node* MetaBottomPanelController::GetTutorialElement(const std::string& elementName) {
  for (const auto& [tab, button] : _parts.buttons) {
    if (EnumName(tab) == elementName) return &button->GetNode();
  }
  return _parts.bar.Get();
}

void BuildMetaBottomPanel(MetaBottomPanelController& view, ui::Builder& ui) {
  // The bar's order is this array's, not the enum's. A tab passed to ButtonOf or Activate needs an
  // entry here, as both maps are read with at(), which throws on a missing key.
  constexpr std::pair<MetaTabs, Window> Tabs[]{{MetaTabs::Shop, Window::ShopWindow},
                                               {MetaTabs::Equip, Window::EquipWindow},
                                               {MetaTabs::Home, Window::Empty},
                                               {MetaTabs::Upgrades, Window::UpgradesWindow},
                                               {MetaTabs::Collection, Window::CollectionWindow}};
  // The active tab stands out above the bar, up to the height that pages leave free.
  const auto bar = ui.Box("Tabs").Dock(ui::Bottom, theme::TabBarHeight - 30).Blocking();
  bar.Image("kit_white").Fill({0, 0, 0, -200}).Shaded({theme::Teal, theme::DeepNight});
  bar.Image("kit_rail").Dock(ui::Top, 28, {0, -16, 0, 0});
  const auto row = bar.Row().Fill({6, 0});

  MetaBottomPanelController::Parts parts{.bar = bar};
  for (const auto& [tab, window] : Tabs) {
    const std::string name = EnumName(tab);
    parts.buttons[tab] = TabButton(row, "tab_" + ToLower(name), "mechanic_" + name + "_name").Named(name + "Tab");
    parts.windows[tab] = window;
  }
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
