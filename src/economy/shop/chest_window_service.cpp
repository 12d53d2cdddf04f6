/*
 * A purchase or a free opening first draws and grants inside one atomic save, and then shows the
 * window with the finished ChestOpening. Init wires that window and plays the opening. The again
 * button runs the same purchase and calls Init on the window that is already open, so one window
 * can serve many openings. The click handlers live in _subscriptions, which each Init clears
 * first.
 */
#include "economy/shop/chest_window_service.h"

#include "economy/rewards/reward_controller.h"
#include "economy/shop/gacha_controller.h"
#include "engine/events/signal_bus.h"
#include "home_ui/shop/chest_window.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

Core::CurrencyData ChestWindowService::PriceOf(ShopChestType chestType, Currency currency, int count) const {
  if (currency != Currency::Gems) return {currency, count};  // a key for each chest
  const ShopChestModel& chest = _configsController->SystemModel().ShopModel->Chest(chestType);
  // Gem prices exist for one chest and for a bundle, so count has to be 1 or 10 here.
  return {currency, count == Bundle ? chest.GemX10Price : chest.GemX1Price};
}

void ChestWindowService::Buy(ShopChestType chestType, Currency currency, int count) {
  if (const auto opening = TryBuy(chestType, currency, count)) _viewManager->Show(UI::UiPanel::ChestWindow, *opening);
}

std::optional<ChestOpening> ChestWindowService::TryBuy(ShopChestType chestType, Currency currency, int count) {
  std::optional<RewardModel> drawn;
  // The draw and ApplyReward each ask for a save of their own. The enclosing atomic save is what
  // keeps a spent price from being stored without the contents it bought.
  _userController->SaveAtomically([&] {
    drawn = _gachaController->TryBuyChestFromShop(chestType, PriceOf(chestType, currency, count), count);
    // Nothing is drawn when the wallet is short, and then nothing is granted and no window opens.
    if (drawn) _rewardController->ApplyReward(*drawn, RewardSource::SHOP);
  });
  if (!drawn) return std::nullopt;
  return ChestOpening{.Reward = *drawn, .CurrencyType = currency, .ChestType = chestType, .Count = count};
}

void ChestWindowService::OpenFree(ChestOpening opening, OpenChestType means) {
  _userController->SaveAtomically([&] {
    // Any Reward the caller put into the opening is replaced by the draw.
    opening.Reward = _gachaController->OpenChest(opening.ChestType, opening.Count, means);
    _rewardController->ApplyReward(opening.Reward, RewardSource::SHOP);
  });
  _viewManager->Show(UI::UiPanel::ChestWindow, opening);
}

void ChestWindowService::Init(UI::ChestWindow& window, const ChestOpening& opening) {
  _window = window;
  // Init runs again for every repeat on the same window. Without the clear, the old handlers would
  // stay and one tap would buy twice.
  _subscriptions.Clear();
  window.CloseButton().Clicked.Subscribe(_subscriptions, [this] { OnCloseButton(); });
  OfferAgain(opening);
  window.PlayAnimation(opening);
}

void ChestWindowService::OfferAgain(const ChestOpening& opening) {
  const Core::UserCurrencyData& wallet = *_userController->User().UserCurrencyData;
  const Core::CurrencyData price = PriceOf(opening.ChestType, opening.CurrencyType, opening.Count);

  UI::ChestPriceButton& again = _window->AgainButton();
  again.SetPrice(price, wallet.GetValue(price.type));
  // The wallet has already paid for the current opening, so this asks whether it can pay for
  // another.
  again.GetNode().SetActive(wallet.EnoughMoney(price) && !opening.IsTutor);
  again.Clicked().Subscribe(_subscriptions, [this, opening] { OnClickAgain(opening); });
}

void ChestWindowService::OnClickAgain(const ChestOpening& previous) {
  // Taps are ignored until the window allows closing, so a repeat cannot start before that.
  if (!_window->CanClose()) return;
  // previous belongs to the click handler that Init clears, so it must not be used once Init has
  // begun. When the purchase fails, the window keeps the current opening.
  if (const auto next = TryBuy(previous.ChestType, previous.CurrencyType, previous.Count)) Init(*_window, *next);
}

void ChestWindowService::OnCloseButton() {
  if (!_window->CanClose()) return;
  _signalBus->Fire(TutorialStartSignal{"open_equip"});
  _viewManager->Hide(UI::UiPanel::ChestWindow);
}

}  // namespace bw::Game
