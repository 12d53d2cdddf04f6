// Lists what a shop chest can give, rarity by rarity, with the chance of each thing.
#pragma once

#include "economy/shop/chest_rates.h"
#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class IViewManager;

class ChestInfoPanel final : public BaseUIControllerOf<Game::ChestRates> {
 public:
  struct Parts {
    Ref<ui::Label> title;
    Ref<Node> content;
    Ref<ui::Button> close;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void PrepareLinks() override;
  void HandleArguments(Game::ChestRates rates) override;

  Inject<IViewManager> _viewManager;
  Parts _parts;
};

void BuildChestInfoPanel(ChestInfoPanel& view, ui::Builder& ui);

}  // namespace bw::UI
