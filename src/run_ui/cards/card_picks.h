// The two plain offers of cards, of which the player takes one: the window at the start of a run, which draws its own,
// and a panel for cards that are handed to it.
#pragma once

#include "run_ui/cards/card_view.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class ISceneFlowManager;
}
namespace bw::Game {
class BaseCoreSceneBehaviour;
}

namespace bw::UI {

class ISoundManager;
class IViewManager;

class StartSkillWindow final : public BaseUIController {
 public:
  void Bind(std::vector<Ref<CardView>> cardViews) { _cardViews = std::move(cardViews); }
  Task<> Show() override;

 private:
  void OnCardViewClick(CardView& view);

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<IViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Ref<Game::BaseCoreSceneBehaviour> _sceneBehaviour;
  std::vector<Ref<CardView>> _cardViews;
  std::string _cardsForStata;
  bool _clicked = false;
};

class CoreLevelUpPanel final : public BaseUIControllerOf<std::vector<Ptr<Game::CardModel>>> {
 public:
  struct Parts {
    Ref<Node> rootObject;
    std::vector<Ref<CardView>> cardViews;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }
  // The cards come up after a flourish of the hero's.
  Task<> Show() override;

 private:
  void OnCardViewClick(CardView& view);

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<IViewManager> _viewManager;
  Ref<Game::BaseCoreSceneBehaviour> _sceneBehaviour;
  Parts _parts;
};

void BuildStartSkillWindow(StartSkillWindow& view, ui::Builder& ui);
void BuildCoreLevelUpPanel(CoreLevelUpPanel& view, ui::Builder& ui);

}  // namespace bw::UI
