/*
 * Puts a developer overlay over the game, with a line of debug text, the DEV button and the older
 * cheat window. The button rebuilds the cheat options and then opens the console on them, so the
 * list reflects the game at that moment. Autoplay is switched from here too.
 */
#include "devtools/cheats/cheat_controller.h"

#include "devtools/cheats/cheat_field_panel.h"
#include "devtools/cheats/cheat_window_controller.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/dev_widgets.h"
#include "run/board/game_play_controller.h"
#include "shell/scenes/scene_flow.h"

namespace bw::Core {

void CheatController::Initialize() {
  // By the first scene, the fonts and the player record are there.
  Resolve<ISceneFlowManager>().OnBeforeShow.Subscribe(*this, [this] {
    // The event comes with later scenes as well, but the overlay is built once.
    if (!_overlay) BuildOverlay();
  });
}

void CheatController::BuildOverlay() {
  constexpr float DebugLineHeight = 44;
  _overlay = DevWidgets::AddCanvas("CheatOverlay", DevWidgets::Depth::Overlay);
  const ui::Builder overlay(*_overlay);

  _debugText = overlay.Label("", theme::Outlined.Sized(28)).Named("DebugText").Dock(ui::Top, DebugLineHeight);
  const auto button =
      DevWidgets::Key(overlay, "DEV", kit::Purple).Named("CheatButton").At(ui::Left, {0, -120}).Group(0.7f);
  button.Get<ui::Button>().Clicked.Subscribe(*this, [this] {
    PrepareCheats();
    _console->Show();
  });

  // The field panel and the debug text depend on a board controller; without one, the rest of the
  // overlay is still built.
  if (const LazyInject<Game::GamePlayController> board; board) {
    board->DebugTextChanged.Subscribe(*this, &CheatController::SetDebugText);
    overlay.Instance(ui::Template("CheatFieldPanel", BuildCheatFieldPanel));
  }
  _oldCheatPanel = overlay.Instance(ui::Template("CheatWindow", BuildCheatWindow));
}

void CheatController::PrepareCheats() {
  SetActive(_oldCheatPanel, false);
  // The old container has to go before the pointer is replaced, or the console would keep it
  // beside the new one.
  _console->RemoveOptionContainer(_cheatOptions);
  _cheatOptions = Make<OptionContainer>();
  AddSystemOptions();
  AddResourceOptions();
  AddHeroOptions();
  AddGameplayOptions();
  AddStatOptions();
  AddSkillOptions();
  AddOtherOptions();
  AddOfferOptions();
  // Handed over last, when all groups are filled.
  _console->AddOptionContainer(_cheatOptions);
}

void CheatController::CloseDebugWindow() { _console->Hide(); }

void CheatController::SetDebugText(const std::string& text) {
  // Text that arrives while there is no label is dropped.
  if (_debugText) _debugText->SetText(text);
}

void CheatController::ToggleAutoPlay(bool closeDebugWindow) {
  _autoPlay.Toggle();
  if (closeDebugWindow) CloseDebugWindow();
}

}  // namespace bw::Core
