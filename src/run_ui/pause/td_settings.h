// A second way to the run's settings, which no HUD has at present: a gear that unfolds into switches, and the window
// that one of them opens.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class ISceneFlowManager;
class IUserController;
}  // namespace bw::Core

namespace bw::UI {

class ISoundManager;
class ViewManager;

class TDSettingsButton final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::RectTransform> rectTransform;
    float closeHeight = 0, openHeight = 0;
    Ref<ui::Button> button, soundButton, musicButton, vibrationButton, closeButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void PrepareLinks() override;
  void OnOpenCheck(ui::Button& button, void (TDSettingsButton::*action)());
  void SettingsClick();
  void Open(Sequence& sequence);
  void Close(Sequence& sequence);
  void SoundClick();
  void VibrationClick();
  void CloseClick();
  void TintSwitches();
  std::array<Ref<ui::Button>, 4> ShowButtons() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<ISoundManager> _soundManager;
  Inject<ViewManager> _viewManager;
  Parts _parts;
  bool _isOpen = false, _readyToPressButtons = false;
};

// Stops the fight's clock. Leaving from here counts as a loss.
class TDSettingsPanel final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::Button> closeButton, leaveButton, resumeButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }
  Task<> Show() override;

 private:
  void ResumeClick();
  void LeaveClick();

  Inject<Core::IUserController> _userController;
  Inject<ViewManager> _viewManager;
  Parts _parts;
  float _timeMultiplier = 0;
};

void BuildTDSettingsButton(TDSettingsButton& view, ui::Builder& ui);
void BuildTDSettingsPanel(TDSettingsPanel& view, ui::Builder& ui);

}  // namespace bw::UI
