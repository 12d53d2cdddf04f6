// Celebrates a new rank with what it has added to the three stats. After a second, any tap closes it.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "home_ui/hero/meta_hero_component.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IUserController;
}

namespace bw::Game {
class EquipController;
class StatsController;
class UpgradesController;
}  // namespace bw::Game

namespace bw::UI {

class ISoundManager;
class ViewManager;

class LevelUpPanel final : public BaseUIController {
 public:
  struct StatRow {
    Ref<ui::Label> oldText, newText, bonusText;
  };
  struct Parts {
    Ref<MetaHeroComponent> hero;
    Ref<ui::Label> oldRank, newRank;
    StatRow attack, health, defence;
    Ref<Node> prompt;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;

 private:
  void ShowStats();

  Inject<Game::UpgradesController> _upgradesController;
  Inject<Game::StatsController> _statsController;
  Inject<Game::EquipController> _equipController;
  Inject<Core::IUserController> _userController;
  Inject<ViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;

  Parts _parts;
};

void BuildLevelUpPanel(LevelUpPanel& view, ui::Builder& ui);

}  // namespace bw::UI
