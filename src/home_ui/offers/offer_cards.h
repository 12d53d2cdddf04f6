// An offer's goods and price, as the shop, the pop-ups and the panel for a short wallet show them.
#pragma once

#include "economy/offers/offer_models.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home_ui/offers/offer_countdown.h"

namespace bw::UI {

// Whoever shows it answers its button.
class ShopOfferView final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> title, profitability, price;
    Ref<ui::Image> background, icon;
    Ref<Node> rewardsParent;
    float tileSize = 0;
    Ref<ui::Button> buy;
  };
  explicit ShopOfferView(Parts parts) : _parts(std::move(parts)) {}

  void Init(const Game::OfferModel& offer);
  ui::Button& BuyButton() const { return *_parts.buy; }

 private:
  Parts _parts;
};

// Sells the ads-free period, or counts it down while one runs.
class AdsFreeOfferView final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> title, description, subDescription, price;
    Ref<ui::Image> icon;
    Ref<Node> inactiveRoot, activeRoot, rewardsParent;
    Ref<OfferCountdown> timer;
    Ref<ui::Button> buy;
  };
  explicit AdsFreeOfferView(Parts parts);

  void Init(Ptr<Game::AdsFreeOfferModel> offer);

 private:
  Parts _parts;
  Ptr<Game::AdsFreeOfferModel> _model;
};

// The two as cards that take the width of a column.
ui::Builder OfferCard(ui::Builder parent);
ui::Builder AdsFreeCard(ui::Builder parent);

// A coloured ground over the whole of the parent, behind what is added after it.
ui::Builder OfferBackground(ui::Builder parent, ui::Insets insets = {});
// A wax seal with a "Value" label.
ui::Builder ValueSeal(ui::Builder parent);
// Named "Buy", with a "Price" label.
ui::Builder StorePriceButton(ui::Builder parent);
// Adds the lower half of an ads-free view to a column: rewards and button, or the time left.
void AddAdsFreeTerms(ui::Builder column, AdsFreeOfferView::Parts& parts);

}  // namespace bw::UI
