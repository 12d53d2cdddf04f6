/*
 * Runs the shop window's tabs and its list of offers. Init drops old handlers, fills the offers,
 * hides the tabs whose mechanic is still closed and then picks the tab to show. A tab change, by
 * tap or on opening, goes through ChangeShopTab, which saves it for the next opening to find.
 */
#include "economy/shop/shop_window_service.h"

#include "economy/offers/offers_controller.h"
#include "engine/events/signal_bus.h"
#include "home_ui/offers/offer_cards.h"
#include "home_ui/shop/shop_window.h"
#include "progression/mechanics/mechanic_type.h"
#include "services/analytics/statistic_actions_controller.h"
#include "state/player/user_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

ShopWindowTab TabAt(UI::ShopWindow::Offset offset, ShopWindowTab lastTab) {
  switch (offset) {
    using enum UI::ShopWindow::Offset;
    case NoOffset: return lastTab;
    case Gems:
    case Gold: return ShopWindowTab::Currency;
    case CommonChest: return ShopWindowTab::Chests;
  }
  // Reached only by a value outside the cases above; with no default label the compiler can still
  // warn of an enumerator left out.
  throw std::out_of_range("OffsetOnOpen");
}

}  // namespace

void ReportBuyClick(Core::StatisticActionsController& statistics, const std::string& product) {
  statistics.SendActionsEvent(
      {.name1 = "tabs", .action = "ClickBuy", .name2 = "shop", .name3 = "main", .str1 = product});
}

void ShopWindowService::Init(UI::ShopWindow& window) {
  _window = window;
  _subscriptions.Clear();

  window.Tabs->Selected.Subscribe(_subscriptions, [this](int index) {
    // The index is cast as it stands, so the order of the tab bar must match that of
    // ShopWindowTab.
    ChangeShopTab(static_cast<ShopWindowTab>(index));
    _signalBus->Fire(TutorialSignal{"tabClicked"});
  });
  _offersController->ShopOffersModel.OnChanged.Subscribe(_subscriptions, [this] { InitShopOffers(); });
  InitShopOffers();

  _viewManager->Hide(UI::UiPanel::BlockingBackground);
  window.TabButton(ShopWindowTab::Offers).SetActive(IsOpen(MechanicType::Offers));
  window.TabButton(ShopWindowTab::Chests).SetActive(IsOpen(MechanicType::Equip));
  SnapToOffset();
}

void ShopWindowService::SnapToOffset() {
  const ShopWindowTab lastTab = _userController->User().ShopData->LastShopTab;
  const bool hasAllTabs = IsOpen(MechanicType::Offers) && IsOpen(MechanicType::Equip);
  // The requested offset counts only when both mechanics are open. With Offers closed, a request
  // for Gems still shows the last tab, which is Currency in a new save.
  ChangeShopTab(hasAllTabs ? TabAt(_window->OffsetOnOpen, lastTab) : lastTab);
}

// Saves on every call, also when the tab stays the same.
void ShopWindowService::ChangeShopTab(ShopWindowTab newTab) {
  _window->ShowTab(newTab);
  _userController->User().ShopData->LastShopTab = newTab;
  _userController->SaveUserData();
}

// The newest offer comes first.
void ShopWindowService::InitShopOffers() {
  const ShopOffersModel& onSale = _offersController->ShopOffersModel;

  SetActive(_window->AdsFreeOffer, onSale.AdsFreeOffer() != nullptr);
  if (onSale.AdsFreeOffer()) _window->AdsFreeOffer->Init(onSale.AdsFreeOffer());
  // The ads-free offer has a card of its own outside the list, so the empty block needs both to be
  // missing.
  SetActive(_window->EmptyOfferBlock, onSale.Offers().empty() && !onSale.AdsFreeOffer());

  // The list is rebuilt whole, so the old cards must go first or each change would add a second
  // set.
  _window->ShopOfferBlock->DestroyChildren();
  for (const Ptr<IOfferModel>& listed : onSale.Offers() | std::views::reverse) {
    const auto offer = listed.As<OfferModel>();
    auto& card = UI::OfferCard(*_window->ShopOfferBlock).Named(offer->Id).Get<UI::ShopOfferView>();
    card.Init(*offer);
    // The handler holds its own Ptr, so the offer outlasts the card when the purchase rebuilds the
    // list.
    card.BuyButton().Clicked.Subscribe(_subscriptions, [this, offer] { OnBuyShopOffer(offer); });
  }
}

// A delivered offer leaves the collection, and that rebuilds the list.
Task<> ShopWindowService::OnBuyShopOffer(Ptr<OfferModel> offer) {
  // A failed purchase ends in the log here and does not travel on out of the task.
  try {
    ReportBuyClick(*_statistics, offer->StoreProductId);
    co_await _offersController->BuyOffer(offer);
  } catch (const std::exception& error) {
    _logger.LogError("[ShopWindowService]: OnClick event exception {0}", error.what());
  }
}

bool ShopWindowService::IsOpen(MechanicType mechanic) const {
  return _userController->User().OpenMechanicsData->Contains(mechanic);
}

}  // namespace bw::Game
