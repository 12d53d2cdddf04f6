// Celebrates one new level of the hero and offers the cards that it is given. The player takes one, or two under the
// elixir of doubling, and under that of renewal may draw anew once. The window leaves with the last pick.
#pragma once

#include "engine/tween/tween.h"
#include "run_ui/cards/card_view.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class Rig;
}
namespace bw::Core {
class ISceneFlowManager;
}
namespace bw::Game {
class BaseCoreSceneBehaviour;
class EquipController;
class IElixirsController;
enum class ElixirType;
}  // namespace bw::Game

namespace bw::UI {

class ISoundManager;
class IViewManager;

class LevelUpWindow final : public BaseUIControllerOf<std::vector<Ptr<Game::CardModel>>> {
 public:
  // The level shown as the old one, and the bar's fill, carried from one window to the next. Every run sets them.
  static inline int CurrentLevel = 1;
  static inline float CurrentExpPbValue = 0;

  struct Parts {
    Ref<ui::Image> explosionGraphic;
    Ref<Node> sun, graphics, skillsTitle, progressBarContainer;
    Ref<Rig> hero;
    // The big digit flips from old to new, and flies to the second small place while the first fades.
    Ref<ui::Label> smallOldDigit, smallNewDigit1, smallNewDigit2, bigOldDigit, bigNewDigit;
    Ref<ui::Slider> progressBar;
    std::vector<Ref<CardView>> cardViews;
    Ref<ui::Button> closeButton, refreshSkillsButton;
    Ref<Node> elixirSkillCounterPanel;
    Ref<ui::Label> elixirSkillCounterText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }
  const std::vector<Ref<CardView>>& CardViews() const { return _parts.cardViews; }

  Task<> Show() override;
  Task<> Hide() override;
  // Shows only the experience bar filling, and a button to close.
  void OnExpChanged();

 private:
  void PrepareLinks() override;
  void Offer(std::vector<Ptr<Game::CardModel>> cards, const std::string& action);
  void OnCardViewClick(CardView& cardView);
  void UpdateSkillsClick();
  void ReportChoice() const;
  void ShowPicksMade();

  void OnNewLevel();
  void SafeResetMainSequence();
  void Cheer();
  void FlipDigit(float at);
  void ShowCards();
  Tween FillBar(float seconds);
  bool HasElixir(Game::ElixirType type) const;

  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<IViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Inject<Game::EquipController> _equipController;
  Inject<Game::IElixirsController> _elixirsController;
  Ref<Game::BaseCoreSceneBehaviour> _sceneBehaviour;
  Parts _parts;

  std::vector<Ptr<Game::CardModel>> _cards, _takenCards;
  int _takeSkillsMaxCount = 0;
  Sequence _mainSequence;
};

void BuildLevelUpWindow(LevelUpWindow& view, ui::Builder& ui);

}  // namespace bw::UI
