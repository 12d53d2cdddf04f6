// The two tabs of the quests window: lists of task rows that follow their tasks and keep themselves in order.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "progression/tasks/game_task.h"
#include "ui/rewards/reward_tile.h"

namespace bw::Core {
class LocaleController;
}

namespace bw::Game {
class AchievementsController;
class DailyQuestsController;
class IGameTaskController;
}  // namespace bw::Game

namespace bw::UI {

class GameTaskWindowElement final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> name, progressText;
    Ref<ui::Slider> slider;
    Ref<ui::Button> claimButton, inProgressButton;
    Ref<Node> rewardsParent, disabledObj, doneCheckmark;
    RewardTileOptions reward;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Init(Ptr<Game::BaseGameTaskController> task);
  const Ptr<Game::BaseGameTaskController>& Controller() const { return _gameTaskController; }

 private:
  void Claim();
  void UpdateVisual();

  Inject<Core::LocaleController> _localeController;
  Parts _parts;
  Ptr<Game::BaseGameTaskController> _gameTaskController;
};

// It builds its rows when it is first shown, so a tab that is never opened keeps its news.
class BaseGameTaskWindowController : public Component {
 public:
  void Bind(Ref<Node> elementsParent, Prefab element);

 private:
  virtual Game::IGameTaskController& GetController() const = 0;

  void OnStart() override;
  void UpdateTasks();
  void UpdateSorting();

  Ref<Node> _elementsParent;
  Prefab _element;
  std::vector<Ref<GameTaskWindowElement>> _elements;
};

class DailyQuestsWindowController final : public BaseGameTaskWindowController {
 public:
  explicit DailyQuestsWindowController(Ref<ui::Label> nextUpdateTimer) : _nextUpdateTimer(std::move(nextUpdateTimer)) {}

 private:
  Game::IGameTaskController& GetController() const override;
  void OnUpdate() override;

  Inject<Game::DailyQuestsController> _controller;
  Ref<ui::Label> _nextUpdateTimer;
};

class AchievementsWindowController final : public BaseGameTaskWindowController {
  Game::IGameTaskController& GetController() const override;

  Inject<Game::AchievementsController> _controller;
};

}  // namespace bw::UI
