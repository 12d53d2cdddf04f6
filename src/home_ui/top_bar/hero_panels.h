// The home screen's panels about the hero: his portrait, and his rank and power.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IUserController;
}

namespace bw::Game {
class StatsController;
class UpgradesController;
}  // namespace bw::Game

namespace bw::UI {

// Adds nothing to its base: its picture is fixed, set by BuildProfilePanel, which leaves the view
// argument unused.
class MetaProfilePanel final : public BaseUIController {};

class MetaPowerPanel final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Label> rankText, valueText;
  };

  // Has to come before PrepareLinks, which writes to both labels.
  void Bind(Parts parts) { _parts = std::move(parts); }
  // Also handles CurrentLevelChanged, since the rank is the panel's only wording; power is a
  // number and is left out.
  void TranslateTerms() override;

 private:
  void PrepareLinks() override;
  void UpdatePower();

  Inject<Core::IUserController> _userController;
  Inject<Game::StatsController> _statsController;
  Inject<Game::UpgradesController> _upgradesController;
  Parts _parts;
};

void BuildProfilePanel(MetaProfilePanel& view, ui::Builder& ui);
void BuildPowerPanel(MetaPowerPanel& view, ui::Builder& ui);

}  // namespace bw::UI
