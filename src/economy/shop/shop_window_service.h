// The shop window's tabs, and the first of them: the offers. The chests and the currency packs have services of their
// own.
#pragma once

#include "economy/shop/shop_records.h"
#include "engine/async/task.h"
#include "engine/core/container.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::UI {
class ShopWindow;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class OfferModel;
class OffersController;
enum class MechanicType;

// Tells analytics of a tap on something that the shop sells.
void ReportBuyClick(Core::StatisticActionsController& statistics, const std::string& product);

class ShopWindowService : public Scoped {
 public:
  void Init(UI::ShopWindow& window);
  void Dispose() { _subscriptions.Clear(); }

  // Shows the tab that the window's `OffsetOnOpen` asks for, or else the one that was shown last.
  void SnapToOffset();

 private:
  void ChangeShopTab(ShopWindowTab newTab);
  void InitShopOffers();
  Task<> OnBuyShopOffer(Ptr<OfferModel> offer);
  bool IsOpen(MechanicType mechanic) const;

  Inject<Core::IUserController> _userController;
  Inject<OffersController> _offersController;
  Inject<UI::ViewManager> _viewManager;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<SignalBus> _signalBus;
  Core::TypedLogger<ShopWindowService> _logger;

  Ref<UI::ShopWindow> _window;
  Scope _subscriptions{GetScope()};
};

}  // namespace bw::Game
