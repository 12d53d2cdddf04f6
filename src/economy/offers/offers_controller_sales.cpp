// The offers controller's second half: pop-ups, the purchase and the grant.
#include "economy/offers/offers_controller.h"
#include "economy/rewards/reward_controller.h"
#include "engine/core/finally.h"
#include "home_ui/offers/offers_panel.h"
#include "progression/home/lost_connection_controller.h"
#include "services/ads/advertising_controller.h"
#include "services/purchases/purchase_service.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

// Connects one offer's window events to the controller. The lambdas hold their own pointer to the
// offer, so it lives as long as they do.
void OffersController::ListenTo(const Ptr<IOfferModel>& offer) {
  offer->OnShown.Subscribe(*this, [this, offer] {
    _logger.Log("{0} was shown", offer->Id);
    SaveOfferState(*offer);
  });
  offer->OnBuyClicked.Subscribe(*this, [this, offer] {
    _logger.Log("{0} begin buying...", offer->Id);
    BuyOffer(offer);
  });
  offer->OnDeclineClicked.Subscribe(*this, [this, offer] {
    _logger.Log("{0} was declined by player", offer->Id);
    HideOffer(*offer);
    SaveOfferState(*offer);
    // With the declined window closed, the next offer in the queue can have its turn.
    RefreshOfferViews();
  });
}

void OffersController::RefreshOfferViews() {
  ShowOffersPanelIfPossible();
  TryShowNextOffer();
}

void OffersController::ShowOffersPanelIfPossible() {
  // Without a panel there is nothing to set up; the PanelShown event leads back here once one
  // appears.
  if (const auto panel = _viewManager->Get<UI::OffersPanel>(UI::UiPanel::MetaOffersPanel))
    panel->Setup(OffersPanelModel);
}

// Offers wait for the home screen: one that opened under the first loader would count as seen, and nobody saw it.
void OffersController::TryShowNextOffer() {
  if (_offerQueue.Count() == 0 || !IsAtHome()) return;
  // The capture takes the offer off the queue now, not when the action runs, so later refreshes
  // cannot hand it over again. One call passes on one offer. If the check inside then fails, the
  // pop-up is dropped and not queued again.
  const auto popUp = [this, offer = _offerQueue.Dequeue()] {
    // Before its turn came, the player may have started a run, or found the offer unaided.
    if (IsAtHome() && !offer->IsAlreadyShown && !offer->IsAlreadyBought()) ShowOffer(offer);
  };
  Core::GlobalActionService::AddAction(
      {.Priority = Core::Priority::Offers, .Name = "ShowOffer", .Action = popUp, .MultiplyAction = true});
}

bool OffersController::IsAtHome() const {
  return _sceneFlowManager->CurrentSceneIsMeta() && _sceneFlowManager->GetCurrentScene();
}

// The model's class picks the window: the cast gives null for anything but the ads-free model, and
// the offer then opens in the common offer window. HideOffer makes the same choice by OfferType,
// so the two must agree.
void OffersController::ShowOffer(const Ptr<IOfferModel>& offer) {
  _logger.Log("{0} was showing...", offer->Id);
  if (const auto adsFree = offer.As<AdsFreeOfferModel>()) {
    _viewManager->Show(UI::Window::MetaAdsFreeOfferWindow, adsFree);
  } else {
    _viewManager->Show(UI::Window::MetaOfferWindow, offer.As<OfferModel>(), {.blockSwitchPanel = true});
  }
}

void OffersController::HideOffer(const IOfferModel& offer) {
  const bool isAdsFree = offer.OfferType == OfferType::AdsFreeOffer;
  _viewManager->Hide(isAdsFree ? UI::Window::MetaAdsFreeOfferWindow : UI::Window::MetaOfferWindow);
}

Task<bool> OffersController::BuyOffer(Ptr<IOfferModel> offer) {
  // The running purchase is tested first, so a second tap returns false without a connection
  // pop-up. Nothing is awaited between this test and setting the flag.
  if (_isPurchaseProcessing || !_lostConnectionController->CheckInternetAndShowPopup()) co_return false;

  _isPurchaseProcessing = true;
  // Clears the flag on every way out, including an exception that is not caught here; otherwise no
  // further purchase could start.
  const Finally done([this] { _isPurchaseProcessing = false; });
  try {
    co_return ReportPurchase(*offer, co_await _purchaseService->BuyOne(offer->StoreProductId));
  } catch (const Cancelled&) {
    // Cancellation with the controller still alive counts as a purchase that did not happen; with
    // its scope ended, it passes to the caller.
    if (GetScope().Ended()) throw;
  }
  _logger.LogWarn("{0} buying was cancelled", offer->Id);
  co_return false;
}

// Pending leaves the switch like Succeeded and gives true. Neither grants anything here: the
// rewards wait for OnGiveProductHandler.
bool OffersController::ReportPurchase(const IOfferModel& offer, const Core::PurchaseResult& result) const {
  switch (result.State) {
    case Core::PurchaseState::Succeeded: _logger.Log("{0} buying done successful!", offer.Id); break;
    case Core::PurchaseState::Pending: _logger.LogError("{0} buying is pending....", offer.Id); break;
    case Core::PurchaseState::Failed:
      // A store that is not ready, or has gone, gives no reason.
      _logger.LogError("{0} buying was failed by reason: {1}", offer.Id,
                       result.Failed ? EnumName(result.Failed->FailureReason) : "");
      return false;
  }
  return true;
}

void OffersController::OnGiveProductHandler(const std::string& productId) {
  // This event reaches the controller whether or not BuyOffer is running, so a late delivery is
  // still granted. Products that belong to no offer are ignored.
  if (!_productsToOffers.contains(productId)) return;
  const Ptr<IOfferModel> offer = _productsToOffers.at(productId);

  const RewardModel rewards(offer->Rewards);
  // Must precede the grant, because the rewards read this source when they are applied. The model
  // shares its reward objects with the offer, so the offer's own rewards keep the source too.
  rewards.SetAdditionalRewardSource(productId);
  _rewardController->ApplyRewardWithWindow(rewards, RewardSource::OFFER_WINDOW);
  _logger.Log("{0} end buying succesfuly!", offer->Id);

  HideOffer(*offer);
  // Bought has to run before RemoveBoughtOffer, which tests the new state, and both before the
  // save and the refresh, so that these see the offer as sold.
  offer->Bought();
  RemoveBoughtOffer(offer);
  SaveOfferState(*offer);
  RefreshOfferViews();
  // Takes effect at once; on the next start BuildModels sets it from the save.
  if (offer->OfferType == OfferType::AdsFreeOffer) _ads->SetSkipAds(true);
}

// The ads-free offer keeps its icon, which now counts down the period.
void OffersController::RemoveBoughtOffer(const Ptr<IOfferModel>& offer) {
  // An offer that does not count as bought even after Bought stays where it is.
  if (!offer->IsAlreadyBought()) return;
  if (offer->OfferType == OfferType::TriggerOffer) {
    OffersPanelModel.RemoveOffer(offer);
  } else {
    ShopOffersModel.RemoveOffer(offer);
  }
}

}  // namespace bw::Game
