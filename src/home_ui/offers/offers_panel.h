// The icons of the running offers along the sides of the home screen. The offers controller keeps it up to date.
#pragma once

#include "economy/offers/offer_collections.h"
#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class OffersPanel final : public BaseUIController {
 public:
  struct Parts {
    Ref<Node> rightGrid, leftGrid;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Makes the icons anew. The model must outlive the panel.
  void Setup(const Game::OffersPanelModel& model);

 private:
  Parts _parts;
};

void BuildOffersPanel(OffersPanel& view, ui::Builder& ui);

}  // namespace bw::UI
