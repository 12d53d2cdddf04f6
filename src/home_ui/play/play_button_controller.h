// The button that pays for a run and starts it, between those of the star quests and the island's chests.
#pragma once

#include <map>

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "progression/mechanics/mechanic_type.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IConfigsController;
class ISceneFlowManager;
class IUserController;
class StartLevelController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {
class EnergyController;
class IQuestsController;
class LevelRewardsController;
}  // namespace bw::Game

namespace bw::UI {

class ViewManager;

// A side button, which is locked until its feature opens.
struct PlayButtonMechanicButtons {
  Ref<ui::Button> Button;
  Ref<Node> Lock, LockedBackground;
  Ref<ui::Image> Icon;
  Ref<Node> Notif;
};

class PlayButtonController final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Button> startButton;
    Ref<ui::Label> startButtonText, energyValue;
    // The right one is a mirror image.
    Ref<Node> leftButton, rightButton;
    // By `LevelCap` and `Chests`.
    std::map<Game::MechanicType, PlayButtonMechanicButtons> buttonsDictionary;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  // "Start" or "Replay", by the current location.
  void TranslateTerms() override;
  void ShowAnimation(Sequence& sequence);

  void ShowButton(Game::MechanicType mechanic) { SetButtonOpen(mechanic, true); }
  void HideButton(Game::MechanicType mechanic) { SetButtonOpen(mechanic, false); }
  ui::RectTransform& GetMechanicTransform(Game::MechanicType mechanic) const { return IconOf(mechanic).GetRect(); }
  const Sprite* GetMechanicIcon(Game::MechanicType mechanic) const { return IconOf(mechanic).Picture; }

 private:
  void PrepareLinks() override;
  void MakeShowAnimation(Sequence& sequence) override;
  void ShowPrice();
  Task<> StartLevelClick();
  void ShowQuestsWindow();
  void ShowLevelRewardsWindow();
  void SetButtonOpen(Game::MechanicType mechanic, bool isOpen);
  bool HasChests() const;
  ui::Image& IconOf(Game::MechanicType mechanic) const { return *_parts.buttonsDictionary.at(mechanic).Icon; }

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::StartLevelController> _startLevelController;
  Inject<Core::StatisticActionsController> _actionsController;
  Inject<Game::IQuestsController> _questsController;
  Inject<Game::EnergyController> _energyController;
  Inject<Game::LevelRewardsController> _levelRewardsController;
  Inject<ViewManager> _viewManager;
  Parts _parts;
  bool _clicked = false;
};

void BuildPlayButton(PlayButtonController& view, ui::Builder& ui);

}  // namespace bw::UI
