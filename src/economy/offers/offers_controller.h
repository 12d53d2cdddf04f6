// Owns the offers: builds them with the store's prices, activates them as the player's fortunes change, pops each up
// once, sells them, and grants their rewards when the store delivers, however late that is.
#pragma once

#include <map>

#include "economy/offers/offer_collections.h"
#include "engine/async/cancellation.h"
#include "shell/logging/logger.h"
#include "shell/scenes/scene.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IAdvertisingController;
class IConfigsController;
class IPurchaseDelegate;
class IPurchaseModel;
class IPurchaseService;
class ISceneFlowManager;
class IUserController;
struct PurchaseResult;
}  // namespace bw::Core

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class LostConnectionController;
class RewardController;

class OffersController final : public Core::BaseController, public ITickable {
 public:
  void OnInit() override { Start(); }
  void Tick() override;

  const std::vector<Ptr<IOfferModel>>& Offers() const { return AllOffers.Offers(); }
  Ptr<IOfferModel> FindOffer(const std::string& id) const;

  void TriggerOffers(TriggerType type, std::int64_t amount);
  // For developers: puts an offer on sale and pops it up, as if the player had never met it.
  void ForceOffer(const Ptr<IOfferModel>& offer);

  // True when the store reports it paid or awaiting payment. One purchase runs at a time; the rewards come separately.
  Task<bool> BuyOffer(Ptr<IOfferModel> offer);

  AllOffersModel AllOffers;
  Game::OffersPanelModel OffersPanelModel;
  Game::ShopOffersModel ShopOffersModel;

 private:
  // Building and triggers: offers_controller.cpp
  Task<> Start();
  Task<> BuildModels();
  Task<> AddModel(Ptr<IOfferModel> offer, CancellationToken priceTimeout);
  void Subscribe();
  void OnSceneShown(Core::Scene scene);
  void EvaluateHomeScene();
  void PutOnSale(const Ptr<IOfferModel>& offer);
  void AddActiveOffer(const Ptr<IOfferModel>& offer);
  void SaveOfferState(const IOfferModel& offer);
  void ResetWinLoseCounters();
  OffersSaveData& Save() const;

  // Pop-ups, purchase and grant: offers_controller_sales.cpp
  void ListenTo(const Ptr<IOfferModel>& offer);
  void RefreshOfferViews();
  void ShowOffersPanelIfPossible();
  void TryShowNextOffer();
  bool IsAtHome() const;
  void ShowOffer(const Ptr<IOfferModel>& offer);
  void HideOffer(const IOfferModel& offer);
  bool ReportPurchase(const IOfferModel& offer, const Core::PurchaseResult& result) const;
  void OnGiveProductHandler(const std::string& productId);
  void RemoveBoughtOffer(const Ptr<IOfferModel>& offer);

  Inject<UI::ViewManager> _viewManager;
  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<RewardController> _rewardController;
  Inject<Core::IPurchaseService> _purchaseService;
  Inject<Core::IPurchaseModel> _purchaseModel;
  Inject<Core::IPurchaseDelegate> _purchaseDelegate;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<LostConnectionController> _lostConnectionController;
  Inject<Core::IAdvertisingController> _ads;
  Core::TypedLogger<OffersController> _logger;

  OfferViewQueue _offerQueue;
  OrderedMap<std::string, Ptr<IOfferModel>> _productsToOffers;
  bool _isPurchaseProcessing = false;
};

}  // namespace bw::Game
