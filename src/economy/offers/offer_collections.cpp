/*
 * Keeps the lists of offers and tells their listeners of changes through OnChanged. The ads-free
 * offer is tracked apart from the others, since being bought is for it a period that ends by the
 * clock. Repeated calls to Process compare that state with the one last noted.
 */
#include "economy/offers/offer_collections.h"

namespace bw::Game {

void BaseOffersCollectionModel::AddOffer(const Ptr<IOfferModel>& offer) {
  if (const auto adsFree = offer.As<AdsFreeOfferModel>()) {
    _adsFreeOffer = adsFree;
    // Noted even for an offer already in the list, so the next FollowAdsFreePeriod compares with
    // the current state.
    _adsFreeOfferIsBought = adsFree->IsAlreadyBought();
  }
  if (std::ranges::count(_offers, offer) > 0) return;
  _offers.push_back(offer);
  OnChanged();
}

void BaseOffersCollectionModel::RemoveOffer(const Ptr<IOfferModel>& offer) {
  if (offer.As<AdsFreeOfferModel>()) _adsFreeOffer = nullptr;
  if (std::erase(_offers, offer) > 0) OnChanged();
}

bool BaseOffersCollectionModel::FollowAdsFreePeriod() {
  if (!_adsFreeOffer || _adsFreeOffer->IsAlreadyBought() == _adsFreeOfferIsBought) return false;
  _adsFreeOfferIsBought = !_adsFreeOfferIsBought;
  OnChanged();
  return true;
}

// Does not raise OnChanged itself; the result is what tells the caller.
bool BaseOffersCollectionModel::RemoveAllInactiveOffers() {
  return std::erase_if(_offers, [](const Ptr<IOfferModel>& offer) { return !offer->IsActive(); }) > 0;
}

void ShopOffersModel::AddOffer(const Ptr<IOfferModel>& offer) {
  const auto adsFree = offer.As<AdsFreeOfferModel>();
  if (!adsFree) return BaseOffersCollectionModel::AddOffer(offer);
  _adsFreeOffer = adsFree;
  OnChanged();
}

void ShopOffersModel::RemoveOffer(const Ptr<IOfferModel>& offer) {
  if (!offer.As<AdsFreeOfferModel>()) return BaseOffersCollectionModel::RemoveOffer(offer);
  _adsFreeOffer = nullptr;
  OnChanged();
}

void OfferViewQueue::Enqueue(const Ptr<IOfferModel>& offer) {
  // With A and B waiting, the ads-free offer goes in front of A, and only once; other offers are
  // appended without a check for duplicates.
  if (!offer.As<AdsFreeOfferModel>()) {
    _offers.push_back(offer);
  } else if (!Contains(offer)) {
    _offers.push_front(offer);
  }
}

Ptr<IOfferModel> OfferViewQueue::Dequeue() {
  // at() throws on an empty queue, where front() would be undefined behaviour.
  const Ptr<IOfferModel> next = _offers.at(0);
  _offers.pop_front();
  return next;
}

}  // namespace bw::Game
