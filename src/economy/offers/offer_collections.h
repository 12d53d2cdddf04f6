// The lists through which the home screen, the shop and the pop-up queue each see their share of the offers.
#pragma once

#include <deque>
#include <vector>

#include "economy/offers/offer_models.h"

namespace bw::Game {

class BaseOffersCollectionModel {
 public:
  virtual ~BaseOffersCollectionModel() = default;

  const std::vector<Ptr<IOfferModel>>& Offers() const { return _offers; }
  // Null while the collection does not hold it.
  const Ptr<AdsFreeOfferModel>& AdsFreeOffer() const { return _adsFreeOffer; }

  virtual void AddOffer(const Ptr<IOfferModel>& offer);
  virtual void RemoveOffer(const Ptr<IOfferModel>& offer);
  // Catches up with the clock; true when that made a difference.
  virtual bool Process() = 0;

  // Asks for the offer's window.
  void ShowOffer(const Ptr<IOfferModel>& offer) const { OnShowOffer(offer); }

  Event<> OnChanged;
  Event<Ptr<IOfferModel>> OnShowOffer;

 protected:
  // Both answer whether there was anything to do.
  bool FollowAdsFreePeriod();
  bool RemoveAllInactiveOffers();

  Ptr<AdsFreeOfferModel> _adsFreeOffer;

 private:
  std::vector<Ptr<IOfferModel>> _offers;
  bool _adsFreeOfferIsBought = false;
};

// Every offer that was built, on sale or not.
class AllOffersModel final : public BaseOffersCollectionModel {
 public:
  bool Process() override { return FollowAdsFreePeriod(); }
};

// The icons on the home screen.
class OffersPanelModel final : public BaseOffersCollectionModel {
 public:
  bool Process() override { return FollowAdsFreePeriod() || RemoveAllInactiveOffers(); }
};

// The shop's cards. The ads-free offer has one of its own, and so is not in the list.
class ShopOffersModel final : public BaseOffersCollectionModel {
 public:
  void AddOffer(const Ptr<IOfferModel>& offer) override;
  void RemoveOffer(const Ptr<IOfferModel>& offer) override;
  bool Process() override { return RemoveAllInactiveOffers(); }
};

// The offers that wait to pop up: first come, first shown, but the ads-free offer before all.
class OfferViewQueue {
 public:
  void Enqueue(const Ptr<IOfferModel>& offer);
  Ptr<IOfferModel> Dequeue();  // throws when it is empty

  int Count() const { return static_cast<int>(_offers.size()); }
  bool Contains(const Ptr<IOfferModel>& offer) const { return std::ranges::count(_offers, offer) > 0; }
  void Clear() { _offers.clear(); }

 private:
  std::deque<Ptr<IOfferModel>> _offers;
};

}  // namespace bw::Game
