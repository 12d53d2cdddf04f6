// The board's controls: the button that rolls the die, and the bar that shows how far the pin has come. On the first
// island an arrow points at the button when the player hesitates.
#pragma once

#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class SignalBus;
}
namespace bw::ui {
class Builder;
class Image;
class Label;
}  // namespace bw::ui
namespace bw::Game {
class ArrowPresenter;
class DiceController;
class DiceView;
class IGamePlayController;
}  // namespace bw::Game

namespace bw::UI {

class AnimatedClickButton;
class ISoundManager;
class LogoPopupView;
enum class LogoPopupType;

class LevelProgressbar final : public Component {
 public:
  LevelProgressbar(Ref<ui::Image> progressBar, Ref<ui::Label> progressText)
      : _progressBar(std::move(progressBar)), _progressText(std::move(progressText)) {}

  void UpdateProgress(int progressPercent);

  // The fills that stand for nothing and for all: the ends of the bar lie under its ornaments.
  float RangeMin = 0.12f, RangeMax = 0.88f;

 private:
  Ref<ui::Image> _progressBar;
  Ref<ui::Label> _progressText;
};

class DicePanel final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  struct Parts {
    Ref<AnimatedClickButton> rollButton;
    Ref<Game::DiceView> diceView;
    Ref<LevelProgressbar> levelProgressbar;
    Ref<Game::ArrowPresenter> arrowPresenter;
    Ref<LogoPopupView> logoPopupView;  // May be absent.
  };

  // Empty while the panel is not up.
  static Ref<DicePanel> Find();

  void Bind(Parts parts) { _parts = std::move(parts); }
  Task<> Show() override;

  // Whether a tap would roll. Three things can forbid it, each with a switch of its own:
  bool IsAvailable() const;
  // a move,
  void SetInteractableButton(bool interactable);
  // a fight, which also hides the button and the bar,
  void EnableButton(bool enabled);
  // and the opening of a run.
  void BlockButton() { SetBlocked(true); }
  void UnBlockButton() { SetBlocked(false); }

  void TryInvokeRoll();
  Task<> ThrowDiceAsync(int roll);
  float GetAnimTime(int diceValue) const;
  Task<> ShowLogoPopupAsync(LogoPopupType type);

  // Shows the arrow now, if this run has one.
  void CheckTutor();
  Node* GetTutorialElement(const std::string& elementName) override;

 private:
  void PrepareLinks() override;
  void OnUpdate() override;
  void RollNext();
  // On a short screen the button stands over the first cells unless the camera goes lower.
  void KeepBoardClear();
  void SetBlocked(bool blocked);
  void UpdateLevelProgressbar(int tiles);
  void ShowTutor();
  Task<> HideTutor();
  void DropTimer();

  Inject<Game::IGamePlayController> _gamePlayController;
  Inject<Game::DiceController> _diceController;
  Inject<SignalBus> _signalBus;
  Inject<ISoundManager> _soundManager;

  Parts _parts;
  float _elapsedTime = 0;
  bool _blockButton = false;
  bool _needTutor = false;
  bool _tutorShow = false;
  bool _startTimer = false;
};

void BuildDicePanel(DicePanel& view, ui::Builder& ui);

}  // namespace bw::UI
