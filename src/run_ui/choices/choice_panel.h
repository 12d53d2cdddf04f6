// A panel for trading two drawbacks against one boon. It only holds what such a trade would need; no event uses it.
#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

class ChoicePanel final : public BaseUIController {
 public:
  struct Parts {
    std::array<Ref<ui::Label>, 2> debuffTexts;
    std::array<Ref<ui::Button>, 2> debuffButtons;
    Ref<ui::Label> buffText;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  // The run's record is reached through its scene.
  void Construct(Game::BaseCoreSceneBehaviour& scene, ViewManager& viewManager) {
    _scene = scene;
    _viewManager = viewManager;
  }

 private:
  Parts _parts;
  Ref<Game::BaseCoreSceneBehaviour> _scene;
  Ref<ViewManager> _viewManager;
};

}  // namespace bw::UI
