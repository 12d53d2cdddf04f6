/*
 * Turns a wallet's report of a shortage into a filled model and a visible panel, then acts on the
 * button the player presses. One model serves every request: it is subscribed to once in OnInit
 * and refilled before each showing. Its events lead to the shop, the home tab, the achievements or
 * a purchase, and each of these closes the panel once it can go ahead.
 */
#include "economy/offers/not_enough_resources_controller.h"

#include "economy/offers/offers_controller.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "home_ui/tasks/game_tasks_window.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void NotEnoughResourcesController::OnInit() {
  Core::UserCurrencyData& wallet = *_userController->User().UserCurrencyData;
  // Both wallet events get the same answer; their third argument is not used.
  for (auto* request : {&wallet.NotEnoughMoney, &wallet.NeedResourcesWindow}) {
    request->Subscribe(*this, [this](Currency currency, int64_t amount, int64_t) { OnRequest(currency, amount); });
  }

  _model->OnGoToShop.Subscribe(*this, &NotEnoughResourcesController::GoToShop);
  _model->OnGoToBattle.Subscribe(*this, &NotEnoughResourcesController::GoHome);
  _model->OnGoToAchievements.Subscribe(*this, &NotEnoughResourcesController::GoToAchievements);
  _model->OnBuyResourceOffer.Subscribe(*this, &NotEnoughResourcesController::BuyResourceOffer);
  _model->OnDeclineAndClose.Subscribe(*this, &NotEnoughResourcesController::HidePanel);
}

void NotEnoughResourcesController::OnRequest(Currency currency, std::int64_t currentAmount) {
  // No value means that the panel stays shut, while a value of 0 still opens it, with None as the
  // only flag.
  const std::optional<int> ways = WaysToEarn(currency);
  if (!ways) return;

  _model->CurrencyType = currency;
  _model->CurrentAmount = currentAmount;
  _model->ButtonFlags = NotEnoughResourcesModel::None | *ways;
  _model->ResourceOffer = FindResourceOffer(currency);
  _viewManager->Show(UI::UiPanel::MetaNotEnoughResourcesPanel, _model);
}

std::optional<int> NotEnoughResourcesController::WaysToEarn(Currency currency) const {
  using enum NotEnoughResourcesModel::Buttons;
  // Gives the button's bit if the player has opened the mechanic, else 0. Lacking Hard with the
  // shop open gives Battle | Shop = 6, and None makes it 7; with the shop still closed the flags
  // are 5.
  const auto once = [this](MechanicType mechanic, int button) {
    return _userController->User().OpenMechanicsData->Contains(mechanic) ? button : 0;
  };

  switch (currency) {
    case Currency::Hard: return Battle | once(MechanicType::Shop, Shop);
    case Currency::Gems: return once(MechanicType::Shop, Shop);
    case Currency::Runes:
    case Currency::Scrolls: return once(MechanicType::Shop, Chests);
    case Currency::SilverKeys:
    case Currency::GoldKeys: return once(MechanicType::DailyQuest, Achievements);
    default: return std::nullopt;
  }
}

// A chain is sold offer by offer, and then its last one again and again.
Ptr<OfferModel> NotEnoughResourcesController::FindResourceOffer(Currency currency) const {
  // Without any offers built, this returns before the loop, which would otherwise warn about each
  // id in the chain.
  const OfferChainConfig* chain = _configsController->SystemModel().OffersConfig->ResourceConfigs.Find(currency);
  if (_offersController->Offers().empty() || !chain || chain->OfferIds.empty()) return nullptr;

  for (const std::string& id : chain->OfferIds) {
    // An id that finds no OfferModel is logged and passed over. In a chain a, b, c with a bought
    // and b missing, c is chosen.
    const auto offer = _offersController->FindOffer(id).As<OfferModel>();
    if (offer && !offer->IsAlreadyBought()) return offer;
    if (!offer) _logger.LogWarn("Failed to find resource offer with id {0}", id);
  }
  return _offersController->FindOffer(chain->OfferIds.back()).As<OfferModel>();
}

void NotEnoughResourcesController::GoToShop(Currency currency) {
  // Looked up before the panel is hidden, so that away from the home screen the press leaves the
  // panel open.
  const auto tabBar = TabBar();
  if (!tabBar) return;
  HidePanel();
  if (tabBar->PrevActiveTab() != UI::MetaTabs::Shop) tabBar->ChangeTab(UI::MetaTabs::Shop);
  tabBar->SnapShopTo(currency);
}

void NotEnoughResourcesController::GoHome() {
  HidePanel();
  if (const auto tabBar = TabBar()) tabBar->ChangeTab(UI::MetaTabs::Home);
}

void NotEnoughResourcesController::GoToAchievements() {
  // Goes home first, so the window opens over the home tab and not over the panel.
  GoHome();
  _viewManager->Show(UI::Window::GameTasksWindow, UI::GameTasksTab::Achievements,
                     {.blockSwitchPanel = true, .forceOpen = true});
}

// The offer is taken by value because the coroutine still needs it after suspending, for the log.
// The panel closes only on a successful purchase; a refusal or an exception leaves it open to try
// again.
Task<> NotEnoughResourcesController::BuyResourceOffer(Ptr<OfferModel> offer) {
  try {
    if (co_await _offersController->BuyOffer(offer)) HidePanel();
  } catch (const std::exception& error) {
    _logger.LogError("Failed to buy resource offer with id {0}. Error: {1}", offer->Id, error.what());
  }
}

Ref<UI::MetaBottomPanelController> NotEnoughResourcesController::TabBar() const {
  return _viewManager->Get<UI::MetaBottomPanelController>(UI::UiPanel::MetaBottomPanel);
}

void NotEnoughResourcesController::HidePanel() { _viewManager->Hide(UI::UiPanel::MetaNotEnoughResourcesPanel); }

}  // namespace bw::Game
