// Opens shop chests and puts on their show. The price and the contents reach the save together, before anything is
// shown, so the show can be cut short without loss.
#pragma once

#include <optional>

#include "economy/shop/shop_records.h"
#include "engine/core/container.h"
#include "engine/core/ref.h"
#include "state/wallet/currency_data.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IConfigsController;
class IUserController;
}  // namespace bw::Core

namespace bw::UI {
class ChestWindow;
class ViewManager;
}  // namespace bw::UI

namespace bw::Game {

class GachaController;
class RewardController;
enum class OpenChestType;

// Chests that have been opened and granted.
struct ChestOpening {
  RewardModel Reward;
  Core::CurrencyData::Types CurrencyType{};  // what the same again would be paid in
  ShopChestType ChestType{};
  int Count = 1;
  bool IsTutor = false;
};

class ChestWindowService : public Scoped {
 public:
  using Currency = Core::CurrencyData::Types;

  // The shop sells chests singly, and by this many.
  static constexpr int Bundle = 10;

  Core::CurrencyData PriceOf(ShopChestType chestType, Currency currency, int count) const;

  // Both grant, and then show the window. A wallet that is short says so itself.
  void Buy(ShopChestType chestType, Currency currency, int count);
  void OpenFree(ChestOpening opening, OpenChestType means);

  void Init(UI::ChestWindow& window, const ChestOpening& opening);
  void Dispose() { _subscriptions.Clear(); }

 private:
  std::optional<ChestOpening> TryBuy(ShopChestType chestType, Currency currency, int count);
  void OfferAgain(const ChestOpening& opening);
  void OnClickAgain(const ChestOpening& previous);
  void OnCloseButton();

  Inject<Core::IUserController> _userController;
  Inject<RewardController> _rewardController;
  Inject<GachaController> _gachaController;
  Inject<Core::IConfigsController> _configsController;
  Inject<UI::ViewManager> _viewManager;
  Inject<SignalBus> _signalBus;

  Ref<UI::ChestWindow> _window;
  Scope _subscriptions{GetScope()};
};

}  // namespace bw::Game
