// A panel with the hero, who starts when he is poked and faints at the sixth time.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Game {
class EquipController;
}

namespace bw::UI {

class MetaHeroComponent;

class MetaHero final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Button> button;
    Ref<MetaHeroComponent> figure;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void PrepareLinks() override;
  Task<> Click();

  Inject<Game::EquipController> _equipController;
  Parts _parts;
  bool _animating = false;
  int _count = 0;
};

void BuildMetaHero(MetaHero& view, ui::Builder& ui);

}  // namespace bw::UI
