// The shop's Currency tab: gems for money, gold for gems, and a little of each for an ad. Paid gems are granted by the
// purchase service, not here.
#pragma once

#include "economy/shop/shop_records.h"
#include "engine/async/cancellation.h"
#include "engine/core/container.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"

namespace bw::Core {
class IAdvertisingController;
class IConfigsController;
class IPurchaseModel;
class IPurchaseService;
class IUserController;
class StatisticActionsController;
struct ADPlacementState;
}  // namespace bw::Core

namespace bw::UI {
class ShopCurrencyOffer;
class ShopWindow;
}  // namespace bw::UI

namespace bw::Game {

class LostConnectionController;
class RewardController;

class CurrencyShopService : public Scoped {
 public:
  // The cards work at once; the task ends when the store has named all its prices, which may be never.
  Task<> Init(UI::ShopWindow& window);
  void Dispose();

  // After every refresh of the free packs.
  Event<> NotificationStatusChanged;

 private:
  struct FreePack {
    Ref<UI::ShopCurrencyOffer> Card;
    Ptr<Core::ADPlacementState> Placement;
    Ptr<IReward> Reward;
  };

  void InitGems();
  void InitGold();
  void AddFreePack(FreePack pack);
  void UpdateAllPlacementsAvailability();
  Task<> ShowStorePrices();

  Task<> WatchAd(FreePack pack);
  Task<> OnBuyGems(std::string productId);
  void OnBuyGold(const GoldOfferData& pack);

  const ShopModel& Shop() const;

  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IPurchaseModel> _purchaseModel;
  Inject<Core::IPurchaseService> _purchaseService;
  Inject<Core::IUserController> _userController;
  Inject<Core::IAdvertisingController> _ads;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<RewardController> _rewardController;
  Inject<LostConnectionController> _lostConnectionController;
  Core::TypedLogger<CurrencyShopService> _logger;

  Ref<UI::ShopWindow> _window;
  std::vector<FreePack> _freePacks;
  CancellationSource _cancellation;
  Scope _subscriptions{GetScope()};
};

}  // namespace bw::Game
