// The pop-ups of the offers. They only report to their model: the offers controller buys, and closes them.
#pragma once

#include "home_ui/offers/offer_cards.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class OfferWindow final : public BaseUIControllerOf<Ptr<Game::OfferModel>> {
 public:
  struct Parts {
    Ref<ShopOfferView> offer;
    Ref<ui::Label> description;
    Ref<OfferCountdown> refreshTimer;
    Ref<Node> heroIllustration, dragonIllustration;
    Ref<ui::Button> close;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;

 private:
  Parts _parts;
};

class AdsFreeOfferWindow final : public BaseUIControllerOf<Ptr<Game::AdsFreeOfferModel>> {
 public:
  struct Parts {
    Ref<AdsFreeOfferView> offer;
    Ref<ui::Button> close;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;

 private:
  Parts _parts;
};

void BuildOfferWindow(OfferWindow& view, ui::Builder& ui);
void BuildAdsFreeOfferWindow(AdsFreeOfferWindow& view, ui::Builder& ui);

}  // namespace bw::UI
