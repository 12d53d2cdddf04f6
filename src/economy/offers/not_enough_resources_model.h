// What the panel for a short wallet shows, and the way its buttons reach the controller.
#pragma once

#include "economy/offers/offer_models.h"

namespace bw::Game {

struct NotEnoughResourcesModel {
  using Currency = Core::CurrencyData::Types;

  // The ways to earn more. `None` is in every set, and selects nothing.
  enum Buttons { None = 1, Shop = 2, Battle = 4, Achievements = 8, Chests = 16 };

  void GoToShop() const { OnGoToShop(CurrencyType); }
  void GoToBattle() const { OnGoToBattle(CurrencyType); }
  void GoToAchievements() const { OnGoToAchievements(CurrencyType); }
  void DeclineAndClose() const { OnDeclineAndClose(); }
  void BuyResourceOffer() const {
    if (ResourceOffer) OnBuyResourceOffer(ResourceOffer);
  }

  Currency CurrencyType{};
  std::int64_t CurrentAmount = 0;
  int ButtonFlags = None;
  Ptr<OfferModel> ResourceOffer;  // may be absent

  Event<Currency> OnGoToShop, OnGoToBattle, OnGoToAchievements;
  Event<Ptr<OfferModel>> OnBuyResourceOffer;
  Event<> OnDeclineAndClose;
};

}  // namespace bw::Game
