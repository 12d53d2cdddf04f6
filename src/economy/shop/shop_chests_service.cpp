/*
 * Drives the three chest cards from two small tables, one with the terms of each chest kind and
 * one with the paid buttons, so that binding, pricing and texts can share the same loops. Init
 * ties buttons, key balances, ad loading and guarantee counters to their handlers, then starts a
 * per-frame loop for the free chest. A change in keys or in the free chest redraws buttons, prices
 * and ad offers through OnChestStatusUpdate; a loaded ad refreshes just the ad offers and the
 * tab's mark. Purchases and openings are handed to ChestWindowService.
 */
#include "economy/shop/shop_chests_service.h"

#include "economy/shop/chest_rates.h"
#include "economy/shop/chest_window_service.h"
#include "economy/shop/gacha_controller.h"
#include "economy/shop/shop_controller.h"
#include "engine/async/wait.h"
#include "engine/events/signal_bus.h"
#include "home_ui/shop/shop_window.h"
#include "progression/home/lost_connection_controller.h"
#include "services/ads/advertising_controller.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Currency = Core::CurrencyData::Types;

// Taken from ChestWindowService, so the count that a button buys and the key balance at which the
// cards switch buttons follow the same number.
constexpr int Bundle = ChestWindowService::Bundle;

struct ChestTerms {
  Rarity Best;  // its description lists the rarities up to this one
  Rarity Guaranteed;
  Currency PaidIn;
};

// Init loops over this table, so a kind listed here needs a card in the window. Rune has no entry,
// and Chests.at throws for it.
const std::map<ShopChestType, ChestTerms> Chests{
    {ShopChestType::Common, {Rarity::Uncommon, Rarity::Uncommon, Currency::Gems}},
    {ShopChestType::Rare, {Rarity::Epic, Rarity::Rare, Currency::SilverKeys}},
    {ShopChestType::Epic, {Rarity::Epic, Rarity::Epic, Currency::GoldKeys}},
};

// The paid buttons of a card, and what each of them buys. Those for keys take the chest's own kind.
struct Deal {
  // A member pointer names the button without naming a card, so one table serves all three cards.
  Ref<UI::ChestPriceButton> UI::ShopChestElement::* Button;
  bool ForGems;
  int Count;

  // A Rare chest costs SilverKeys through OpenX1 and Gems through GemOpenX1; a Common one comes to
  // Gems either way.
  Currency PaidIn(ShopChestType chestType) const { return ForGems ? Currency::Gems : Chests.at(chestType).PaidIn; }
};

constexpr Deal Deals[]{
    {&UI::ShopChestElement::OpenX1, false, 1},
    {&UI::ShopChestElement::OpenX10, false, Bundle},
    {&UI::ShopChestElement::GemOpenX1, true, 1},
    {&UI::ShopChestElement::GemOpenX10, true, Bundle},
};

}  // namespace

void ShopChestsService::Init(UI::ShopWindow& window) {
  _window = window;
  // Handlers left from an earlier showing would answer a tap a second time.
  _subscriptions.Clear();

  for (const auto& [chestType, terms] : Chests) {
    BindButtons(chestType);
    ShowContents(chestType);
    ShowGuarantee(chestType);
  }

  for (const Currency keys : {Currency::SilverKeys, Currency::GoldKeys}) {
    _userController->User().UserCurrencyData->GetCurrencyDataByType(keys).MoneyAmountChanged.Subscribe(
        _subscriptions, [this] { OnChestStatusUpdate(); });
  }
  _ads->LoadedAction.Subscribe(_subscriptions, [this](Core::AdType, bool loaded) {
    if (loaded) UpdateAllPlacementsAvailability();
  });
  _gachaController->OnNumberChestsToGuaranteeChanged.Subscribe(
      _subscriptions, [this](ShopChestType chestType, int) { ShowGuarantee(chestType); });

  // OnChestStatusUpdate reads the stored flag and does not ask the controller, so the flag must be
  // fresh before it runs.
  _freeCommonChestAvailable = _shopController->CalculateFreeCommonChest();
  OnChestStatusUpdate();
  RunFreeTimer(_subscriptions);
}

void ShopChestsService::BindButtons(ShopChestType chestType) {
  const UI::ShopChestElement& card = Card(chestType);
  for (const Deal& deal : Deals) {
    (card.*deal.Button)->Clicked().Subscribe(_subscriptions, [this, chestType, deal] {
      _chests->Buy(chestType, deal.PaidIn(chestType), deal.Count);
    });
  }
  card.FreeOpen->Clicked.Subscribe(_subscriptions, [this] { OnFreeCommonChestClick(); });
  card.WatchAd->Clicked.Subscribe(_subscriptions, [this, chestType] { OnWatchChestAd(chestType); });
  card.InfoButton->Clicked.Subscribe(_subscriptions, [this, chestType] { ShowChestInfoPanel(chestType); });
}

void ShopChestsService::ShowContents(ShopChestType chestType) {
  std::string contents;
  // Both ends are included. The loop ends only once NextRarity steps past Best.
  for (Rarity rarity = Rarity::Common; rarity <= Chests.at(chestType).Best; rarity = NextRarity(rarity)) {
    contents += (contents.empty() ? "" : ", ") + RarityExtensions::Localize(rarity);
  }
  Card(chestType).Description->SetText(Localize("chests_contents", contents));
}

// Runs at Init and after each change of a counter. The event brings the number opened so far,
// while the text needs the number still to go, so the controller is asked for that.
void ShopChestsService::ShowGuarantee(ShopChestType chestType) {
  Card(chestType).GuaranteeText->SetText(Localize("chests_countdownText",
                                                  _gachaController->GetNumberChestsToGuarantee(chestType),
                                                  RarityExtensions::Localize(Chests.at(chestType).Guaranteed)));
}

Task<> ShopChestsService::RunFreeTimer(Scope&) {
  using namespace Core::TimeUtility;
  // The free state can change by the clock alone, with no event to tell of it, so it is worked out
  // again every frame for as long as the window reference holds.
  while (_window) {
    const bool isFree = _shopController->CalculateFreeCommonChest();
    // The stored flag is replaced first, so OnChestStatusUpdate already sees the new value; the
    // full redraw runs only on a frame where the answer changed.
    if (std::exchange(_freeCommonChestAvailable, isFree) != isFree) OnChestStatusUpdate();

    const Ref<ui::Label>& timer = Card(ShopChestType::Common).FreeTimer;
    SetActive(timer, !isFree);
    if (!isFree) {
      const std::int64_t left = _shopController->SecondsToRefresh() * MillisecondsInSecond;
      timer->SetText(Localize("chests_freeTimer") + " " + FormatMillisecondsToHoursMinSec(left));
    }
    co_await NextFrame();
  }
}

void ShopChestsService::OnChestStatusUpdate() {
  const UI::ShopChestElement& common = Card(ShopChestType::Common);
  SetActive(common.FreeOpen, _freeCommonChestAvailable);
  SetActive(common.GemOpenX1, !_freeCommonChestAvailable);
  SetActive(common.Notification, _freeCommonChestAvailable);

  const UI::ShopChestElement& rare = Card(ShopChestType::Rare);
  const std::int64_t silver = Balance(Currency::SilverKeys);
  // One of the two shows at a time: with Bundle - 1 silver keys it is OpenX1, with Bundle keys it
  // is OpenX10.
  SetActive(rare.OpenX1, silver < Bundle);
  SetActive(rare.OpenX10, silver >= Bundle);
  SetActive(rare.Notification, silver > 0);

  const UI::ShopChestElement& epic = Card(ShopChestType::Epic);
  const std::int64_t gold = Balance(Currency::GoldKeys);
  // Each size chooses between keys and gems on its own. With no gold keys both sizes go for gems;
  // with one key the single opening takes the key while the bundle stays on gems.
  SetActive(epic.OpenX1, gold > 0);
  SetActive(epic.GemOpenX1, gold <= 0);
  SetActive(epic.OpenX10, gold >= Bundle);
  SetActive(epic.GemOpenX10, gold < Bundle);
  SetActive(epic.Notification, gold > 0);

  for (const auto& [chestType, terms] : Chests) ShowPrices(chestType);
  UpdateAllPlacementsAvailability();
}

void ShopChestsService::ShowPrices(ShopChestType chestType) {
  for (const Deal& deal : Deals) {
    const Currency currency = deal.PaidIn(chestType);
    (Card(chestType).*deal.Button)->SetPrice(_chests->PriceOf(chestType, currency, deal.Count), Balance(currency));
  }
}

void ShopChestsService::UpdateAllPlacementsAvailability() {
  bool hasChest = _freeCommonChestAvailable || Balance(Currency::SilverKeys) > 0 || Balance(Currency::GoldKeys) > 0;
  // Epic is left out because PlacementOf throws for it.
  for (const ShopChestType chestType : {ShopChestType::Common, ShopChestType::Rare}) {
    const auto placement = PlacementOf(chestType);
    const bool isAvailable = _ads->AdPlacementAvailable(placement);
    Card(chestType).ShowAds(isAvailable, placement ? placement->DayWatchedLeft() : 0);
    hasChest |= isAvailable;
  }
  _window->ShowTabNotification(ShopWindowTab::Chests, hasChest);
}

void ShopChestsService::OnFreeCommonChestClick() {
  // The button may still be up from an earlier frame, so the clock is asked again before anything
  // is given away.
  if (!_shopController->CalculateFreeCommonChest()) return;
  // Marked before the opening, so a second tap stops at the check above and the notification
  // raised below no longer counts this chest. The card itself changes when RunFreeTimer next sees
  // the new answer.
  _shopController->MarkFreeCommonChestClaimed();
  _chests->OpenFree({.CurrencyType = Currency::Gems,
                     .ChestType = ShopChestType::Common,
                     .IsTutor = TutorialController::IsTutorialActive()},
                    OpenChestType::Free);
  _signalBus->Fire(TutorialSignal{"itemClicked"});
  _shopController->RaiseNotificationStatusChanged();
}

// A watched ad is paid for even when the shop has closed by then.
Task<> ShopChestsService::OnWatchChestAd(ShopChestType chestType) {
  if (!_lostConnectionController->CheckInternetAndShowPopup()) co_return;
  // PlacementOf throws for a kind without ads, so it sits inside the try together with the ad
  // itself; either failure is logged and opens no chest.
  try {
    const auto placement = PlacementOf(chestType);
    const int leftAfterwards = placement->DayWatchedLeft() - 1;
    // The card is touched before the wait, because the window may be gone after it. With 3 views
    // left it shows 2; with 1 left it shows 0 and no ad on offer.
    Card(chestType).ShowAds(leftAfterwards > 0, leftAfterwards);
    if (!(co_await _ads->Watch(placement)).IsRewarded()) co_return;
  } catch (const std::exception& error) {
    _logger.LogError("Cant show AD: {0}", error.what());
    co_return;
  }
  // Stands outside the try, so an error while opening the chest is not logged as a failed ad.
  _chests->OpenFree({.CurrencyType = Chests.at(chestType).PaidIn, .ChestType = chestType}, OpenChestType::Ad);
}

void ShopChestsService::ShowChestInfoPanel(ShopChestType chestType) {
  const Core::SystemModel& config = _configsController->SystemModel();
  _viewManager->Show(UI::UiPanel::MetaChestInfoPanel,
                     ChestRates::Of(chestType, *config.ShopModel, *config.ChestRewardsModel));
}

Ptr<Core::ADPlacementState> ShopChestsService::PlacementOf(ShopChestType chestType) const {
  switch (chestType) {
    case ShopChestType::Common: return _ads->GetPlacementState<Core::ShopCommonChestAdState>();
    case ShopChestType::Rare: return _ads->GetPlacementState<Core::ShopRareChestAdState>();
    default: throw std::out_of_range("ShopChestType");
  }
}

UI::ShopChestElement& ShopChestsService::Card(ShopChestType chestType) const { return *_window->Chests.at(chestType); }

std::int64_t ShopChestsService::Balance(Currency currency) const {
  return _userController->User().UserCurrencyData->GetValue(currency);
}

}  // namespace bw::Game
