// Names the currency that is short, and shows the ways to more of it. Its buttons only report to its model.
#pragma once

#include <map>

#include "economy/offers/not_enough_resources_model.h"
#include "home_ui/offers/offer_cards.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class NotEnoughResourcesPanel final : public BaseUIControllerOf<Ptr<Game::NotEnoughResourcesModel>> {
 public:
  struct Parts {
    Ref<ui::Image> resourceIcon;
    Ref<ui::Label> resourceName, currentAmount;
    std::map<Game::NotEnoughResourcesModel::Buttons, Ref<Node>> ways;  // each holds one button
    Ref<ShopOfferView> offer;
    Ref<ui::Button> close;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void PrepareLinks() override;
  void HandleArguments(Ptr<Game::NotEnoughResourcesModel> model) override;

  Parts _parts;
};

void BuildNotEnoughResourcesPanel(NotEnoughResourcesPanel& view, ui::Builder& ui);

}  // namespace bw::UI
