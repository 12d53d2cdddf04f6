// Offers energy for an ad or for gems. Its service fills it and answers its buttons.
#pragma once

#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class BuyEnergyPanelService;
}

namespace bw::UI {

class BuyEnergyPanel final : public BaseUIController {
 public:
  Task<> Show() override;
  Task<> Hide() override;
  // Puts the locked look in place of the ad button.
  void SetLocked(bool locked);

  Ref<ui::Label> AdEnergyValue, AdCountLeft, GemEnergyValue, GemEnergyPrice;
  Ref<ui::Button> WatchAd, BuyWithGems, CloseButton;
  Ref<Node> LockedAd;

 private:
  Inject<Game::BuyEnergyPanelService> _service;
};

void BuildBuyEnergyPanel(BuyEnergyPanel& view, ui::Builder& ui);

}  // namespace bw::UI
