#include "economy/offers/not_enough_resources_controller.h"

#include "economy/offers/offers_controller.h"
#include "engine/async/wait.h"
#include "home_ui/shop/shop_window.h"
#include "home_ui/tabs/meta_bottom_panel.h"
#include "home_ui/tasks/game_tasks_window.h"
#include "progression/mechanics/mechanic_type.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

void NotEnoughResourcesController::OnInit() {
  Core::UserCurrencyData& wallet = *_userController->User().UserCurrencyData;
  for (auto* request : {&wallet.NotEnoughMoney, &wallet.NeedResourcesWindow}) {
    request->Subscribe(*this, [this](Currency currency, int64_t amount, int64_t) { OnRequest(currency, amount); });
  }

  _model->OnGoToShop.Subscribe(*this, &NotEnoughResourcesController::GoToShop);
  _model->OnGoToBattle.Subscribe(*this, [this] { LeaveFor(UI::MetaTabs::Home); });
  _model->OnGoToAchievements.Subscribe(*this, &NotEnoughResourcesController::GoToAchievements);
  _model->OnBuyResourceOffer.Subscribe(*this, &NotEnoughResourcesController::BuyResourceOffer);
  _model->OnDeclineAndClose.Subscribe(*this, &NotEnoughResourcesController::HidePanel);
  _sceneFlowManager->OnBeforeShow.Subscribe(*this, &NotEnoughResourcesController::OnBeforeShow);
}

void NotEnoughResourcesController::OnRequest(Currency currency, std::int64_t currentAmount) {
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
  const OfferChainConfig* chain = _configsController->SystemModel().OffersConfig->ResourceConfigs.Find(currency);
  if (_offersController->Offers().empty() || !chain || chain->OfferIds.empty()) return nullptr;

  for (const std::string& id : chain->OfferIds) {
    const auto offer = _offersController->FindOffer(id).As<OfferModel>();
    if (offer && !offer->IsAlreadyBought()) return offer;
    if (!offer) _logger.LogWarn("Failed to find resource offer with id {0}", id);
  }
  return _offersController->FindOffer(chain->OfferIds.back()).As<OfferModel>();
}

void NotEnoughResourcesController::OnBeforeShow(Core::Scene scene) {
  if (const auto previous = std::exchange(_atHome, std::nullopt)) previous->Cancel();
  if (scene == Core::Scene::Meta) _atHome.emplace();
}

Task<> NotEnoughResourcesController::GoToShop(Currency currency) {
  if (!_atHome) co_return;
  LeaveFor(UI::MetaTabs::Shop);

  // The shop waits for the window of the tab that was left to close.
  const auto shop = [this] { return _viewManager->Get<UI::ShopWindow>(UI::Window::ShopWindow); };
  if (!shop()) co_await WaitUntil([&] { return static_cast<bool>(shop()); }, _atHome->Token());
  shop()->SnapToOffset(UI::ShopWindow::OffsetOf(currency));
}

void NotEnoughResourcesController::GoToAchievements() {
  LeaveFor(UI::MetaTabs::Home);
  _viewManager->Show(UI::Window::GameTasksWindow, UI::GameTasksTab::Achievements,
                     {.blockSwitchPanel = true, .forceOpen = true});
}

Task<> NotEnoughResourcesController::BuyResourceOffer(Ptr<OfferModel> offer) {
  try {
    if (co_await _offersController->BuyOffer(offer)) HidePanel();
  } catch (const std::exception& error) {
    _logger.LogError("Failed to buy resource offer with id {0}. Error: {1}", offer->Id, error.what());
  }
}

void NotEnoughResourcesController::LeaveFor(UI::MetaTabs tab) {
  HidePanel();
  const auto tabBar = _viewManager->Get<UI::MetaBottomPanelController>(UI::UiPanel::MetaBottomPanel);
  if (tabBar && tabBar->PrevActiveTab() != tab) tabBar->ChangeTab(tab);
}

void NotEnoughResourcesController::HidePanel() { _viewManager->Hide(UI::UiPanel::MetaNotEnoughResourcesPanel); }

}  // namespace bw::Game
