// The shop's Chests tab: keeps the three cards in step with the keys, the free chest's clock and the day's ads, and
// answers their buttons.
#pragma once

#include "economy/shop/shop_records.h"
#include "engine/async/task.h"
#include "engine/core/container.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"
#include "state/wallet/currency_data.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IAdvertisingController;
class IConfigsController;
class IUserController;
struct ADPlacementState;
}  // namespace bw::Core

namespace bw::UI {
class ShopChestElement;
class ShopWindow;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class ChestWindowService;
class GachaController;
class LostConnectionController;
class ShopController;

class ShopChestsService : public Scoped {
 public:
  // May be called again for a new showing: the earlier handlers are dropped before the new
  // window's are bound.
  void Init(UI::ShopWindow& window);
  void Dispose() { _subscriptions.Clear(); }

 private:
  using Currency = Core::CurrencyData::Types;

  void BindButtons(ShopChestType chestType);
  void ShowContents(ShopChestType chestType);
  void ShowGuarantee(ShopChestType chestType);
  // Init starts it and does not await it.
  Task<> RunFreeTimer(Scope& showing);
  void OnChestStatusUpdate();
  void ShowPrices(ShopChestType chestType);
  // Also decides the mark on the Chests tab, so it has to run after a change in keys, in ads or in
  // the free flag.
  void UpdateAllPlacementsAvailability();

  void OnFreeCommonChestClick();
  Task<> OnWatchChestAd(ShopChestType chestType);
  void ShowChestInfoPanel(ShopChestType chestType);

  // Throws std::out_of_range for kinds other than Common and Rare.
  Ptr<Core::ADPlacementState> PlacementOf(ShopChestType chestType) const;
  // Needs the window that Init stores, and throws for a kind that has no card in it.
  UI::ShopChestElement& Card(ShopChestType chestType) const;
  std::int64_t Balance(Currency currency) const;

  Inject<ShopController> _shopController;
  Inject<ChestWindowService> _chests;
  Inject<GachaController> _gachaController;
  Inject<LostConnectionController> _lostConnectionController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IAdvertisingController> _ads;
  Inject<Core::IUserController> _userController;
  Inject<UI::ViewManager> _viewManager;
  Inject<SignalBus> _signalBus;
  Core::TypedLogger<ShopChestsService> _logger;

  Ref<UI::ShopWindow> _window;
  // Holds the handlers that Init binds to the window, the wallet, the ads and the guarantee
  // counters. Init and Dispose both clear it.
  Scope _subscriptions{GetScope()};
  // The answer that the cards were last drawn from. RunFreeTimer compares it with the current one
  // to notice a change.
  bool _freeCommonChestAvailable = false;
};

}  // namespace bw::Game
