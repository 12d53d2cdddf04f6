/*
 * Init fills the cards from the shop config, wires their buttons and then waits for the store's
 * prices. Gold is bought on the spot with gems, gem packs go to the purchase service, and free
 * packs are granted once an ad has been rewarded. _freePacks keeps the free cards together, so
 * that every ad that loads can refresh them and the tab's notification. Dispose drops the
 * handlers, empties that list and cancels the price requests; Init calls it first, so the shop can
 * be opened repeatedly.
 */
#include "economy/shop/currency_shop_service.h"

#include "economy/rewards/reward_controller.h"
#include "economy/shop/shop_window_service.h"
#include "home_ui/shop/shop_window.h"
#include "progression/home/lost_connection_controller.h"
#include "services/ads/advertising_controller.h"
#include "services/purchases/purchase_service.h"
#include "shell/util/numbers.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

using Core::DigitExtensions::FormatNumber;
using Currency = Core::CurrencyData::Types;

// Gives each card the pack of its index, and hides the cards that are left over.
void DealPacks(const std::vector<Ref<UI::ShopCurrencyOffer>>& cards, const auto& packs, auto fill) {
  for (size_t index = 0; index < cards.size(); ++index) {
    SetActive(cards[index], index < packs.size());
    // Left-over cards are hidden and not filled. In the other direction, 6 packs on 4 cards show
    // the first 4.
    if (index >= packs.size()) continue;
    cards[index]->Amount->SetText(FormatNumber(packs[index].Reward));
    fill(*cards[index], packs[index]);
  }
}

}  // namespace

Task<> CurrencyShopService::Init(UI::ShopWindow& window) {
  // Without this a second Init would subscribe the buttons twice and add the free packs again.
  Dispose();
  _window = window;
  try {
    InitGems();
    InitGold();
    _ads->LoadedAction.Subscribe(_subscriptions, [this](Core::AdType, bool loaded) {
      if (loaded) UpdateAllPlacementsAvailability();
    });
    // Needs both free packs in the list, so it follows InitGems and InitGold. It covers ads that
    // had loaded before the subscription above.
    UpdateAllPlacementsAvailability();
    // Comes last because it can wait on the store; by now the buttons and free packs are working.
    co_await ShowStorePrices();
  } catch (const std::exception& error) {
    _logger.LogError("Init error: {0}", error.what());
  }
}

void CurrencyShopService::Dispose() {
  _subscriptions.Clear();
  _freePacks.clear();
  // Puts a fresh source in place before cancelling the old one, so the next Init does not start
  // with a cancelled token.
  std::exchange(_cancellation, {}).Cancel();
}

void CurrencyShopService::InitGems() {
  const GemShopData& gems = Shop().GemShop;
  AddFreePack(
      {_window->GemFreeOffer, _ads->GetPlacementState<Core::ShopGemAdState>(), Make<GemReward>(gems.FreeOfferReward)});
  // The handlers keep a copy of the pack, because the reference they are given need not outlive
  // this call.
  DealPacks(_window->GemOffers, gems.Offers, [this](UI::ShopCurrencyOffer& card, const GemOfferData& pack) {
    card.BuyButton->Clicked.Subscribe(_subscriptions, [this, pack] { OnBuyGems(pack.ProductId); });
  });
}

void CurrencyShopService::InitGold() {
  const GoldShopData& gold = Shop().GoldShop;
  AddFreePack({_window->GoldFreeOffer, _ads->GetPlacementState<Core::ShopGoldAdState>(),
               Make<GoldReward>(gold.FreeOfferReward)});
  DealPacks(_window->GoldOffers, gold.Offers, [this](UI::ShopCurrencyOffer& card, const GoldOfferData& pack) {
    card.Price->SetText(FormatNumber(pack.Price));
    card.BuyButton->Clicked.Subscribe(_subscriptions, [this, pack] { OnBuyGold(pack); });
  });
}

void CurrencyShopService::AddFreePack(FreePack pack) {
  pack.Card->Amount->SetText(FormatNumber(pack.Reward->Value));
  // The handler copies the pack here, so this has to come before the pack is moved into the list.
  pack.Card->BuyButton->Clicked.Subscribe(_subscriptions, [this, pack] { WatchAd(pack); });
  _freePacks.push_back(std::move(pack));
}

void CurrencyShopService::UpdateAllPlacementsAvailability() {
  bool isAnyAvailable = false;
  for (const FreePack& pack : _freePacks) {
    const bool isAvailable = _ads->AdPlacementAvailable(pack.Placement);
    // A pack without a placement is shown with no views left.
    pack.Card->ShowAds(isAvailable, pack.Placement ? pack.Placement->DayWatchedLeft() : 0);
    // One available pack is enough to mark the tab; a later unavailable one does not clear the
    // mark.
    isAnyAvailable |= isAvailable;
  }
  _window->ShowTabNotification(ShopWindowTab::Currency, isAnyAvailable);
  NotificationStatusChanged();
}

Task<> CurrencyShopService::ShowStorePrices() {
  const std::vector<GemOfferData>& packs = Shop().GemShop.Offers;
  // Stops at the shorter of the two lists. Prices are asked for one at a time, so a slow answer
  // holds back those after it.
  for (size_t index = 0; index < std::min(packs.size(), _window->GemOffers.size()); ++index) {
    const auto product = co_await _purchaseModel->GetProductDataAsync(packs[index].ProductId, _cancellation.Token());
    _window->GemOffers[index]->Price->SetText(product.PriceString);
  }
}

// A watched ad is paid for even when the shop has closed by then.
Task<> CurrencyShopService::WatchAd(FreePack pack) {
  if (!_lostConnectionController->CheckInternetAndShowPopup()) co_return;
  try {
    const int leftAfterwards = pack.Placement->DayWatchedLeft() - 1;
    // The card counts this ad before it plays: with 3 views left it shows 2, and with 1 left it
    // shows 0 and offers no more.
    pack.Card->ShowAds(leftAfterwards > 0, leftAfterwards);
    // An ad that ends without a reward grants nothing.
    if (!(co_await _ads->Watch(pack.Placement)).IsRewarded()) co_return;
    _rewardController->ApplyRewardWithWindow(RewardModel(pack.Reward), RewardSource::AD_PLACEMENT);
  } catch (const std::exception& error) {
    _logger.LogError(pack.Reward.As<GemReward>() ? "Cant show AD {0}" : "Cant show AD: {0}", error.what());
  }
}

// The id is taken by value, so the coroutine owns it across the wait even if the click handler is
// gone by then.
Task<> CurrencyShopService::OnBuyGems(std::string productId) {
  if (!_lostConnectionController->CheckInternetAndShowPopup()) co_return;
  try {
    // Reported before the purchase, so clicks that end without one are counted too.
    ReportBuyClick(*_statistics, productId);
    const Core::PurchaseResult result = co_await _purchaseService->BuyOne(productId);
    _logger.Log("[MetaGemsPanel]: OnClick event result is {0}, state = {1}", productId, static_cast<int>(result.State));
  } catch (const std::exception& error) {
    _logger.LogError("[MetaGemsPanel]: OnClick event exception {0}", error.what());
  }
}

void CurrencyShopService::OnBuyGold(const GoldOfferData& pack) {
  Core::UserCurrencyData& wallet = *_userController->User().UserCurrencyData;
  const Core::CurrencyData price(Currency::Gems, pack.Price);
  // Checked before the click is reported, so here, unlike with gems, a click the wallet cannot
  // cover is not counted.
  if (!wallet.EnoughMoney(price, true)) return;

  ReportBuyClick(*_statistics, Format("gold_{0}", pack.Reward));
  // Payment and gold share one atomic save, so neither is stored without the other.
  _userController->SaveAtomically([&] {
    wallet.SpendMoney(price, "Gold_buy", 0, RewardSource::SHOP);
    wallet.Add({Currency::Hard, pack.Reward}, "Gold_buy", RewardSource::SHOP);
  });
}

const ShopModel& CurrencyShopService::Shop() const { return *_configsController->SystemModel().ShopModel; }

}  // namespace bw::Game
