// The logic of the Equip tab. It keeps slots, bag and stats in step with what the player owns, and pays for the
// upgrades that the item panel asks for.
#pragma once

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "engine/tween/tween.h"
#include "home_ui/equipment/equip_window.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "progression/equipment/equip_data.h"
#include "progression/stats/power_modifiers.h"
#include "state/wallet/currency_data.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IUserController;
class PopupController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {
class EquipController;
class StatsController;
struct EquipsData;
}  // namespace bw::Game

namespace bw::UI {

class ViewManager;

class EquipWindowService final : public Scoped {
 public:
  using Item = Ptr<Game::EquipData>;

  void Init(EquipWindowController& window);
  // The player has now seen everything: nothing is new any more.
  void Dispose();

  // For the item panel. The two upgrades tell whether the wallet paid.
  void EquipItem(const Item& item);
  bool UpgradeItem(const Item& item, Game::EquipUpgradeType upgradeType);
  bool UpgradeItemLimit(const Item& item);
  // The panel has closed; `equip` when that was through its equip button.
  void UpdatedItems(const Item& item, bool equip);

 private:
  void OnMergeClick();
  void OnSlotClick(Game::EquipSlot slot);
  void ItemClicked(const Item& item);

  bool Pay(const Ptr<Core::CurrencyData>& price, const Game::EquipData& item);
  void UpdateFlags();
  void ShowItems();
  void RefreshTiles();
  void CheckNotif();
  void UpdateStats(bool withAnimation);
  void ShowPowerChange();
  Game::EquipsData& Inventory() const;

  Inject<Game::EquipController> _equipController;
  Inject<Game::StatsController> _statsController;
  Inject<Core::IUserController> _userController;
  Inject<ViewManager> _viewManager;
  Inject<Core::PopupController> _popupController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<SignalBus> _signalBus;

  Ref<EquipWindowController> _window;
  Game::StatValues _shownStats;
  Sequence _updateSeq;
};

}  // namespace bw::UI
