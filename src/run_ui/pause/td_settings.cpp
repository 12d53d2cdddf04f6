/*
 * Drives a gear that unfolds into four buttons, and the window that stops the fight. A tap on the
 * gear flips the open flag and plays one sequence that resizes the rail and fades the buttons; a
 * second flag lets their taps through only once an opening has finished. Sound, music and
 * vibration change the player's settings and are tinted again from them, while the home button
 * opens the window. The window keeps the time multiplier it finds, sets it to zero, and puts it
 * back on resuming.
 */
#include "run_ui/pause/td_settings.h"

#include "engine/ui/tweens.h"
#include "run/level/level_data.h"
#include "shell/scenes/scene_flow.h"
#include "state/player/user_controller.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr float ResizeSeconds = 0.3f, FadeSeconds = 0.05f;
// The first button appears after this many fades' time, and each of the others one later.
constexpr float FirstFade = 3;
constexpr float HomeDrop = 50;
constexpr Color SwitchedOff{0.5f, 0.5f, 0.5f};

}  // namespace

void TDSettingsButton::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.button->Clicked.Subscribe(*this, &TDSettingsButton::SettingsClick);
  OnOpenCheck(*_parts.closeButton, &TDSettingsButton::CloseClick);
  OnOpenCheck(*_parts.soundButton, &TDSettingsButton::SoundClick);
  OnOpenCheck(*_parts.musicButton, &TDSettingsButton::SoundClick);
  OnOpenCheck(*_parts.vibrationButton, &TDSettingsButton::VibrationClick);
  // The rail starts folded, so its buttons start unseen and deaf to taps, just as Close leaves
  // them.
  for (const auto& button : ShowButtons()) {
    button->TargetImage->Tint.a = 0;
    button->GetRect().Touchable = false;
  }
  TintSwitches();

  ui::RectTransform& rect = *_parts.rectTransform;
  // In the meta scene the rail hangs lower: built at y -24, it moves to -74.
  if (_sceneFlowManager->CurrentSceneIsMeta()) rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, HomeDrop});
  rect.SetLength(ui::Axis::Y, _parts.closeHeight);
}

// The flag is read at the tap, not here, so one subscription serves both states. The gear is
// subscribed without this check, since it has to answer while the rail is folded.
void TDSettingsButton::OnOpenCheck(ui::Button& button, void (TDSettingsButton::*action)()) {
  button.Clicked.Subscribe(*this, [this, action] {
    if (_readyToPressButtons) (this->*action)();
  });
}

void TDSettingsButton::SettingsClick() {
  // Both locks hold until OnComplete: the inner buttons ignore taps while the rail moves, and the
  // gear cannot flip _isOpen under a running sequence.
  _readyToPressButtons = false;
  _parts.button->GetRect().Touchable = false;
  _isOpen = !_isOpen;
  const Vec2 size{_parts.rectTransform->SizeDelta().x, _isOpen ? _parts.openHeight : _parts.closeHeight};
  Sequence sequence(*this);
  sequence.Insert(0, tween::SizeDelta(_parts.rectTransform, size, ResizeSeconds));
  _isOpen ? Open(sequence) : Close(sequence);
  sequence.OnComplete([this] {
    _parts.button->GetRect().Touchable = true;
    _readyToPressButtons = _isOpen;
  });
}

void TDSettingsButton::Open(Sequence& sequence) {
  float turn = FirstFade;
  for (const auto& button : ShowButtons()) {
    button->GetRect().Touchable = true;
    // The four fades start at 0.15, 0.2, 0.25 and 0.3 s, from top to bottom. The last ends at 0.35
    // s, after the 0.3 s resize, and only then do taps count.
    sequence.Insert(turn++ * FadeSeconds, tween::Fade(*button->TargetImage, 1, FadeSeconds));
  }
}

void TDSettingsButton::Close(Sequence& sequence) {
  for (const auto& button : ShowButtons()) {
    button->GetRect().Touchable = false;
    sequence.Insert(0, tween::Fade(*button->TargetImage, 0, FadeSeconds));
  }
}

// Music and effects are switched together, whichever of their buttons is tapped.
void TDSettingsButton::SoundClick() {
  _soundManager->ToggleSound();
  TintSwitches();
}

void TDSettingsButton::VibrationClick() {
  Core::UserData& user = _userController->User();
  user.SetIsActiveVibration(!user.IsActiveVibration());
  _userController->SaveUserData(true, true);
  TintSwitches();
}

void TDSettingsButton::CloseClick() { _viewManager->Show(Window::TDSettingsPanel, {.blockSwitchPanel = true}); }

void TDSettingsButton::TintSwitches() {
  const auto tint = [](const Ref<ui::Button>& button, bool isOn) {
    Color& color = button->TargetImage->Tint;
    // Alpha belongs to the fades. If it were not carried over, the call from PrepareLinks would
    // uncover the buttons it has just hidden.
    color = (isOn ? White : SwitchedOff).WithAlpha(color.a);
  };
  const Core::UserData& user = _userController->User();
  tint(_parts.soundButton, user.IsActiveSFX);
  tint(_parts.musicButton, user.IsActiveMusic);
  tint(_parts.vibrationButton, user.IsActiveVibration());
}

std::array<Ref<ui::Button>, 4> TDSettingsButton::ShowButtons() const {
  return {_parts.soundButton, _parts.musicButton, _parts.vibrationButton, _parts.closeButton};
}

Task<> TDSettingsPanel::Show() {
  _parts.resumeButton->Clicked.Subscribe(*this, &TDSettingsPanel::ResumeClick);
  _parts.closeButton->Clicked.Subscribe(*this, &TDSettingsPanel::ResumeClick);
  _parts.leaveButton->Clicked.Subscribe(*this, &TDSettingsPanel::LeaveClick);
  Game::TimeConfig& time = _userController->User().LevelData->TimeConfig;
  // Read before the zero is written, or ResumeClick would restore 0 and the fight would stay
  // still.
  _timeMultiplier = time.TimeMultiplier();
  time.SetTimeMultiplier(0);
  return BaseUIController::Show();
}

void TDSettingsPanel::ResumeClick() {
  _userController->User().LevelData->TimeConfig.SetTimeMultiplier(_timeMultiplier);
  _viewManager->HideActiveWindow();
}

void TDSettingsPanel::LeaveClick() {
  _viewManager->HideActiveWindow();
  // The false marks the run as lost, and the result window does the booking as it opens.
  _viewManager->Show(Window::CoreCompletedWindow, std::pair(false, true), {.blockSwitchPanel = true});
}

void BuildTDSettingsButton(TDSettingsButton& view, ui::Builder& ui) {
  constexpr float Step = 128;
  const auto rail = ui.Image("kit_round").Named("Rail").Tint(theme::Dimming).Size(Step).At(ui::TopRight, {-24, -24});
  const auto item = [&](const char* name, const char* icon, float place) {
    // Places count from the gear at 0, so the centres lie 192, 320, 448 and 576 below the top.
    // Five steps of 128 make the open height of 640; one step leaves the gear alone.
    const auto image = rail.Image(icon).Named(name).Size(104).Around(ui::Top, {0, -(place + 0.5f) * Step});
    kit::Pressable(image).Get<ui::Button>().TargetImage = image;
    return image;
  };
  view.Bind({.rectTransform = rail,
             .closeHeight = Step,
             .openHeight = 5 * Step,
             .button = kit::Knob(rail, "icon_gear").Named("Gear").At(ui::Top),
             .soundButton = item("Sound", "icon_sound", 1),
             .musicButton = item("Music", "hud_music", 2),
             .vibrationButton = item("Vibration", "icon_vibration", 3),
             .closeButton = item("Exit", "icon_home", 4)});
}

void BuildTDSettingsPanel(TDSettingsPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "RunPaused_title", .close = true, .width = 900});
  kit::Body(dialog, "LeaveAsLoss_desc");
  const auto row = dialog.Row({.gap = theme::Gap});
  view.Bind({.closeButton = dialog.Find("Close"),
             .leaveButton = kit::Button(row, "Leave_button", kit::Danger).Named("Leave"),
             .resumeButton = kit::Button(row, "Resume_button").Named("Resume")});
}

}  // namespace bw::UI
