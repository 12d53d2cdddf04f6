#include "run_ui/dice/dice_panel.h"

#include "engine/async/loop.h"
#include "engine/events/signal_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/board/dice_controller.h"
#include "run/board/game_play_interface.h"
#include "run/views/dice_view.h"
#include "run_ui/battle/logo_popup_view.h"
#include "run_ui/current_run.h"
#include "tutorial/model/step_highlight.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/kit/theme.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/animated_click_button.h"

namespace bw::UI {
namespace {

// Of hesitation, before the arrow comes.
constexpr float InactiveSeconds = 4;
// Where its tip comes down, from the middle of the button.
constexpr Vec2 HintPlace{0, 180};
constexpr float HintScale = 1.5f;
// The cells before this one all count as the start.
constexpr int FirstCellWithProgress = 2;

}  // namespace

void LevelProgressbar::UpdateProgress(int progressPercent) {
  _progressBar->FillAmount = Lerp(RangeMin, RangeMax, static_cast<float>(progressPercent) / 100);
  _progressText->SetText(Format("{0}%", progressPercent));
}

Ref<DicePanel> DicePanel::Find() { return Resolve<ViewManager>().Get<DicePanel>(UiPanel::DicePanel); }

void DicePanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  // Beneath all that opens over the board, as at the start of a run: an event that ends puts the panel up again, and a
  // level-up that the event brought may be open over the board already.
  GetNode().SetSiblingIndex(0);
  _parts.rollButton->GetNode().Get<ui::Button>().Clicked.Subscribe(*this, &DicePanel::RollNext);
  _startTimer = _needTutor = _gamePlayController->IsTutorLoc();
}

Task<> DicePanel::Show() {
  _gamePlayController->TileIndex.Subscribe(*this, &DicePanel::UpdateLevelProgressbar);
  // Mini-games and the alchemist leave the panels as they are, but the dice have no place on their stage.
  CurrentRun()->LevelData().CoreState.Subscribe(*this, [this](Game::CoreState state) {
    const bool isAway = state == Game::CoreState::Event;
    CanvasGroup()->Alpha = isAway ? 0 : 1;
    CanvasGroup()->BlocksTouches = !isAway;
  });
  KeepBoardClear();
  return BaseUIController::Show();
}

// The canvas covers the camera, but only from the next layout on: the button's place is taken from the canvas's middle.
void DicePanel::KeepBoardClear() {
  ui::RectTransform::RebuildLayouts();
  const Node& canvas = Resolve<ViewManager>().Canvas().GetNode();
  const Rect button = _parts.rollButton->GetNode().Get<ui::RectTransform>().WorldBounds();
  const Vec2 middle = canvas.Position();
  const float gap = theme::SmallGap * canvas.WorldTransform().yAxis.Length();
  _gamePlayController->KeepCellsClearOf({button.x - middle.x, button.y - middle.y, button.width, button.height}, gap);
}

bool DicePanel::IsAvailable() const {
  const AnimatedClickButton& button = *_parts.rollButton;
  return button.IsGroupInteractable() && button.IsActiveAndEnabled() && !_parts.diceView->IsAnimating() &&
         !_blockButton;
}

void DicePanel::SetInteractableButton(bool interactable) {
  _parts.rollButton->Interactable(interactable);
  if (!interactable) {
    HideTutor();
    return;
  }
  _parts.diceView->SetGray(false);
  _startTimer = _needTutor;
}

void DicePanel::EnableButton(bool enabled) {
  SetInteractableButton(enabled);
  SetActive(_parts.rollButton, enabled);
  SetActive(_parts.levelProgressbar, enabled);
}

void DicePanel::SetBlocked(bool blocked) {
  _parts.diceView->SetGray(blocked);
  _blockButton = blocked;
}

void DicePanel::TryInvokeRoll() {
  if (IsAvailable()) _parts.rollButton->Button()->Clicked();
}

void DicePanel::RollNext() {
  if (!IsAvailable()) return;
  _signalBus->Fire(Game::TutorialSignal{"roll_dice"});
  _diceController->RollNext(0);
}

Task<> DicePanel::ThrowDiceAsync(int roll) {
  using enum AudioClipType;
  _soundManager->PlayRandom({Sound_Dice_01, Sound_Dice_02, Sound_Dice_03});
  return _parts.diceView->ThrowDice(roll);
}

Task<> DicePanel::ShowLogoPopupAsync(LogoPopupType type) {
  return _parts.logoPopupView ? _parts.logoPopupView->ShowAsync(type) : Task<>();
}

float DicePanel::GetAnimTime(int diceValue) const { return _parts.diceView->GetAnimTime(diceValue); }

void DicePanel::UpdateLevelProgressbar(int tiles) {
  const auto cells = static_cast<float>(_gamePlayController->Cells().size());
  _parts.levelProgressbar->UpdateProgress(
      tiles < FirstCellWithProgress ? 0 : FloorToInt(static_cast<float>(tiles) / cells * 100));
}

Node* DicePanel::GetTutorialElement(const std::string&) { return &_parts.rollButton->GetNode(); }

void DicePanel::OnUpdate() {
  if (!_startTimer) return;
  _elapsedTime += Time::Delta();
  if (_elapsedTime > InactiveSeconds) ShowTutor();
}

void DicePanel::CheckTutor() {
  if (_needTutor) ShowTutor();
}

void DicePanel::ShowTutor() {
  DropTimer();
  // A tutorial does its own pointing.
  if (Game::TutorialController::IsTutorialActive() || std::exchange(_tutorShow, true)) return;

  const auto pointer = Make<Game::PointerConfig>();
  pointer->rotation = 180;
  pointer->targetPosition = _parts.rollButton->GetNode().ToWorld(HintPlace);
  _parts.arrowPresenter->ShowArrow({pointer}, HintScale);
}

Task<> DicePanel::HideTutor() {
  DropTimer();
  if (_parts.arrowPresenter->GetNode().ActiveSelf()) co_await _parts.arrowPresenter->HideArrow();
  SetActive(_parts.arrowPresenter, false);
  _tutorShow = false;
}

void DicePanel::DropTimer() {
  _elapsedTime = 0;
  _startTimer = false;
}

}  // namespace bw::UI
