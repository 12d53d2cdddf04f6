// The offers controller's first half: building the models, and putting them on sale.
#include "economy/offers/offers_controller.h"

#include <fmt/ranges.h>

#include "engine/platform/clock.h"
#include "services/ads/advertising_controller.h"
#include "services/purchases/purchase_delegate.h"
#include "services/purchases/purchase_model.h"
#include "shell/scenes/scene_flow.h"
#include "shell/time/time_utility.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Currency = Core::CurrencyData::Types;

// Turns a fall in one currency into the trigger that the MoneyAmountChanged handler hands to
// TriggerOffers with the new balance. Energy gives None because EvaluateHomeScene tests it
// instead. A currency without a case throws, so a new one needs a decision here.
TriggerType TriggerForSpending(Currency currency) {
  switch (currency) {
    case Currency::Hard: return TriggerType::PlayerHasLessGoldThen;
    case Currency::Runes: return TriggerType::PlayerHasLessRunesThen;
    case Currency::Gems: return TriggerType::PlayerHasLessGemsThen;
    case Currency::Scrolls: return TriggerType::PlayerHasLessScrollsThen;
    case Currency::SilverKeys:
    case Currency::GoldKeys:
    case Currency::Energy: return TriggerType::None;
    default: throw std::out_of_range(Format("unsuported currency type for offer triggers: {0}", currency));
  }
}

// Decides whether an offer may go on sale now. A repeatable offer whose product the store sells as
// a consumable waits for its cooldown, even if it was bought before; the others are refused once
// bought. A level offer belongs to the second group even when marked repeatable, and a resource
// offer is refused outright.
bool CanTrigger(const IOfferModel& offer) {
  if (offer.OfferType == OfferType::ResourceOffer) return false;
  const bool returns = offer.OfferType != OfferType::LevelOffer && offer.IsRepeatable && offer.IsPossibleToBuyAgain;
  return returns ? !offer.IsCooldown() : !offer.IsAlreadyBought();
}

}  // namespace

// Nothing is listened to before the build is over, so no trigger meets half a list.
Task<> OffersController::Start() {
  _logger.Log("is initializing....");
  try {
    co_await BuildModels();
  } catch (const std::exception& error) {
    // A failed build does not stop the start: the offers added before the error are still
    // subscribed to and evaluated.
    _logger.LogError("initialization is failed {0}", error.what());
  }
  Subscribe();
  EvaluateHomeScene();
  _logger.Log("is initialized");
}

Task<> OffersController::BuildModels() {
  _logger.Log("building models....");
  const Ptr<OffersConfig> config = _configsController->SystemModel().OffersConfig;
  if (!config->IsEnable) co_return;
  _logger.Log("bought offers:{0}\nactive offers:{1}", fmt::to_string(fmt::join(Save().BoughtOffers, ",")),
              fmt::to_string(fmt::join(Save().ActiveOffers, ",")));

  // Has to come before the first model, because the models are built from this save.
  BringPeriodsIntoReach(Save(), *config, Resolve<IClock>().UnixMilliseconds());
  const CancellationSource priceTimeout;
  // One timer covers the whole build, not each offer in turn: a FailTimeout of 2500 leaves 2.5
  // seconds for all the prices together. The cast to float keeps the half second.
  priceTimeout.CancelAfter(static_cast<float>(config->FailTimeout) / Core::TimeUtility::MillisecondsInSecond);
  for (const OfferConfig& offer : config->Offers)
    co_await AddModel(Make<OfferModel>(offer, Save()), priceTimeout.Token());

  _logger.Log("build ads free offer model");
  const auto adsFree = Make<AdsFreeOfferModel>(*config->AdsFreeOffer, Save());
  // Set before AddModel, which may wait for the store, because skipping ads does not depend on the
  // price.
  _ads->SetSkipAds(adsFree->IsAlreadyBought());
  co_await AddModel(adsFree, priceTimeout.Token());

  ShowOffersPanelIfPossible();
  _logger.Log("built moddels!");
}

// An offer whose price does not come is built all the same.
Task<> OffersController::AddModel(Ptr<IOfferModel> offer, CancellationToken priceTimeout) {
  try {
    const Core::PurchaseProductInfo product =
        co_await _purchaseModel->GetProductDataAsync(offer->StoreProductId, priceTimeout);
    offer->Price = product.PriceString;
    offer->IsPossibleToBuyAgain = product.Type == ProductType::Consumable;
  } catch (const Cancelled&) {
    // If the controller's scope has ended, the cancellation goes on up. Otherwise it is taken for
    // the price timeout, and the offer is added below without a price.
    if (GetScope().Ended()) throw;
  } catch (const std::exception& error) {
    const char* kind = offer->OfferType == OfferType::AdsFreeOffer ? "ads free offer" : "offer";
    _logger.LogError("Cannot prepare {0} {1} because: {2}", kind, offer->Id, error.what());
  }

  AllOffers.AddOffer(offer);
  _productsToOffers.Add(offer->StoreProductId, offer);
  // An offer that the save lists as active returns to the panel or the shop without a pop-up,
  // unless AddActiveOffer finds it no longer active.
  if (std::ranges::count(Save().ActiveOffers, offer->Id) > 0) AddActiveOffer(offer);
}

void OffersController::Subscribe() {
  _userController->User().UserCurrencyData->MoneyAmountChanged.Subscribe(
      *this, [this](Currency currency, std::int64_t oldValue, std::int64_t newValue, const auto&...) {
        // Only a fall counts: 500 to 450 tests the offers against 450, while 450 to 500 tests
        // nothing.
        if (newValue < oldValue) TriggerOffers(TriggerForSpending(currency), newValue);
      });
  _purchaseDelegate->OnGiveProduct.Subscribe(*this, &OffersController::OnGiveProductHandler);
  _sceneFlowManager->OnAfterShow.Subscribe(*this, &OffersController::OnSceneShown);

  UI::ViewManager& views = *_viewManager;
  for (auto* event : {&views.PanelShown, &views.PanelHidden})
    event->Subscribe(*this, &OffersController::RefreshOfferViews);
  for (auto* event : {&views.WindowShowing, &views.WindowShown, &views.WindowHidden, &views.WindowFullHidden})
    event->Subscribe(*this, &OffersController::RefreshOfferViews);

  for (const Ptr<IOfferModel>& offer : Offers()) ListenTo(offer);
  // These requests open the offer directly, past the queue and its check for the home screen.
  for (auto* event : {&AllOffers.OnShowOffer, &ShopOffersModel.OnShowOffer, &OffersPanelModel.OnShowOffer})
    event->Subscribe(*this, &OffersController::ShowOffer);
}

void OffersController::Tick() {
  bool changed = AllOffers.Process();
  if (changed) {
    // After a change the ads-free offer's place in the shop is worked out anew: present while it
    // is active and not bought, absent otherwise.
    const Ptr<IOfferModel> adsFree = AllOffers.AdsFreeOffer();
    const bool isForSale = adsFree->IsActive() && !adsFree->IsAlreadyBought();
    isForSale ? ShopOffersModel.AddOffer(adsFree) : ShopOffersModel.RemoveOffer(adsFree);
  }
  // The |= operator evaluates its right side in every case; a short-circuiting || would skip these
  // Process calls once changed is true.
  changed |= ShopOffersModel.Process();
  changed |= OffersPanelModel.Process();
  if (changed) ShowOffersPanelIfPossible();
}

Ptr<IOfferModel> OffersController::FindOffer(const std::string& id) const {
  const auto found = std::ranges::find_if(Offers(), [&](const Ptr<IOfferModel>& offer) { return offer->Id == id; });
  return found == Offers().end() ? nullptr : *found;
}

void OffersController::OnSceneShown(Core::Scene scene) {
  if (scene == Core::Scene::Meta) return EvaluateHomeScene();
  // Leaving home drops the pop-ups still waiting, but the offers themselves stay in the panel or
  // the shop.
  _offerQueue.Clear();
  if (_viewManager->IsShowing(UI::Window::MetaOfferWindow)) _viewManager->Hide(UI::Window::MetaOfferWindow);
}

// Start calls this directly as well, since a home scene shown before Subscribe raises no event
// here. The level passed last is the index plus one: a MaxCompletedLocationIndex of 4 means 5
// islands relit.
void OffersController::EvaluateHomeScene() {
  const Core::UserData& user = _userController->User();
  TriggerOffers(TriggerType::PlayerHasLessEnergyThen, user.UserCurrencyData->GetValue(Currency::Energy));
  TriggerOffers(TriggerType::PlayerWonInRow, user.GameData->WinsInRow);
  TriggerOffers(TriggerType::PlayerLoseInRow, user.GameData->LoseInRow);
  TriggerOffers(TriggerType::LevelComplete, user.GameData->MaxCompletedLocationIndex + 1);
}

void OffersController::TriggerOffers(TriggerType type, std::int64_t amount) {
  if (Offers().empty()) return;

  const Core::UserGameData& progress = *_userController->User().GameData;
  const int currentLevel = progress.MaxCompletedLocationIndex + 1;
  for (const Ptr<IOfferModel>& offer : Offers()) {
    if (!CanTrigger(*offer) || !offer->Trigger.IsTriggered(type, amount, currentLevel, progress.MaxTilesPassed))
      continue;
    _logger.Log("{0} was triggered", offer->Id);
    PutOnSale(offer);
    // The amount was passed by value, so later offers in this pass can still match the same
    // streak; the next evaluation starts from zero.
    if (type == TriggerType::PlayerWonInRow || type == TriggerType::PlayerLoseInRow) ResetWinLoseCounters();
  }
  RefreshOfferViews();
}

void OffersController::ForceOffer(const Ptr<IOfferModel>& offer) {
  offer->Reset();
  PutOnSale(offer);
  RefreshOfferViews();
}

// Activate comes first because AddActiveOffer ignores an inactive offer, and the save comes last
// so that it stores the result. An offer already shown or already queued gets no second place in
// the queue.
void OffersController::PutOnSale(const Ptr<IOfferModel>& offer) {
  offer->Activate();
  if (!offer->IsAlreadyShown && !_offerQueue.Contains(offer)) _offerQueue.Enqueue(offer);
  AddActiveOffer(offer);
  SaveOfferState(*offer);
}

void OffersController::AddActiveOffer(const Ptr<IOfferModel>& offer) {
  if (!offer->IsActive()) return;
  switch (offer->OfferType) {
    case OfferType::AdsFreeOffer:
      OffersPanelModel.AddOffer(offer);
      if (!offer->IsAlreadyBought()) ShopOffersModel.AddOffer(offer);
      break;
    case OfferType::TriggerOffer: OffersPanelModel.AddOffer(offer); break;
    case OfferType::LevelOffer: ShopOffersModel.AddOffer(offer); break;
    // A resource offer ends here and is listed in neither the panel nor the shop.
    default: break;
  }
}

void OffersController::SaveOfferState(const IOfferModel& offer) {
  offer.SaveState(Save());
  _userController->SaveUserData();
}

void OffersController::ResetWinLoseCounters() {
  Core::UserGameData& progress = *_userController->User().GameData;
  progress.WinsInRow = progress.LoseInRow = 0;
  _userController->SaveUserData();
}

OffersSaveData& OffersController::Save() const {
  Ptr<OffersSaveData>& save = _userController->User().OffersSave;
  // A player without offer data gets an empty record on first use. It hangs on the user record, so
  // changes made through the returned reference are kept by SaveUserData.
  if (!save) save = Make<OffersSaveData>();
  return *save;
}

}  // namespace bw::Game
