/*
 * Runs the pause window of a run: it stops the fight while open, switches sound and vibration, and
 * offers to leave through a second page that asks for confirmation. PrepareLinks wires the buttons
 * once the parts are bound. Show and Hide wrap the base class with Pause and Resume, and two flags
 * tell them whether this panel owns the pause and whether the player has left. Exit settles the
 * run and goes to the Meta scene.
 */
#include "run_ui/pause/core_pause_panel.h"

#include "battle/machine/battle_state_machine.h"
#include "economy/rewards/reward_controller.h"
#include "run/board/game_play_interface.h"
#include "run_ui/current_run.h"
#include "run_ui/result/run_tasks.h"
#include "state/player/user_controller.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::UI {

void CoreSettingsButton::OnCreate() {
  GetNode().Get<ui::Button>().Clicked.Subscribe(*this, [this] { _viewManager->Show(UiPanel::CorePausePanel); });
}

void CorePausePanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _coreScene = CurrentRun();
  _parts.closeButton->Clicked.Subscribe(*this, &CorePausePanel::Close);
  _parts.resumeButton->Clicked.Subscribe(*this, &CorePausePanel::Close);
  _parts.exitButton->Clicked.Subscribe(*this, &CorePausePanel::ShowEnergyLeavePanel);
  _parts.energyLeavePanel.OkButton->Clicked.Subscribe(*this, &CorePausePanel::Exit);
  // Declining to leave goes back to the settings page and keeps the window open, so the pause
  // holds.
  _parts.energyLeavePanel.CloseButton->Clicked.Subscribe(*this, &CorePausePanel::ShowSettingsPanel);
  _parts.soundButton->Clicked.Subscribe(*this, &CorePausePanel::ToggleSound);
  _parts.vibrationButton->Clicked.Subscribe(*this, &CorePausePanel::ToggleVibration);
  // The simulator has no home to leave for.
  SetActive(_parts.exitButton, _sceneFlowManager->CurrentScene() != Core::Scene::BattleSimulation);
  SetPages({_parts.settingsPanel, _parts.energyLeavePanel.Page});
  ShowSettingsPanel();
  ShowSwitches();
}

// Not a coroutine itself, so the fight is stopped as soon as this is called, before the base class
// starts to show the window.
Task<> CorePausePanel::Show() {
  Pause();
  return BaseUIController::Show();
}

Task<> CorePausePanel::Hide() {
  Resume();
  return BaseUIController::Hide();
}

// The board waits for the player anyway, and a pause that another has made is theirs to end.
void CorePausePanel::Pause() {
  Game::LevelData& level = _coreScene->LevelData();
  // Being paused already also ends a second call here, which would otherwise cache the multiplier
  // of 0 set by the first.
  if (level.CoreState.Value() != Game::CoreState::Battle || _coreScene->IsPause()) return;
  _holdsPause = true;
  // Read before it is set to 0, as Resume restores the speed from this copy.
  _coreScene->CachedTimeMultiplier = level.TimeConfig.TimeMultiplier();
  level.TimeConfig.SetTimeMultiplier(0);
  _coreScene->SetPause(true, true);
}

void CorePausePanel::Resume() {
  // Gives up the hold in any case, but restarts only a pause this panel made. After Exit the fight
  // stays stopped, even if the window is hidden while the scene changes.
  if (!std::exchange(_holdsPause, false) || _hasLeft || !_coreScene) return;
  _coreScene->LevelData().TimeConfig.SetTimeMultiplier(_coreScene->CachedTimeMultiplier);
  _coreScene->SetPause(false, true);
}

void CorePausePanel::Close() { _viewManager->Hide(UiPanel::CorePausePanel); }

void CorePausePanel::ToggleSound() {
  _soundManager->ToggleSound();
  ShowSwitches();
}

void CorePausePanel::ToggleVibration() {
  Core::UserData& user = _userController->User();
  user.SetIsActiveVibration(!user.IsActiveVibration());
  _userController->SaveUserData(true, true);
  ShowSwitches();
}

// Reads both states from the user data and keeps no copy, so it has to be called after each change
// to them.
void CorePausePanel::ShowSwitches() {
  const Core::UserData& user = _userController->User();
  _parts.soundButton->GetNode().Get<kit::ToggleView>().SetOn(user.IsActiveMusic);
  _parts.vibrationButton->GetNode().Get<kit::ToggleView>().SetOn(user.IsActiveVibration());
}

void CorePausePanel::Exit() {
  // A second press does nothing; without this the gold would be granted and the run counted twice.
  if (std::exchange(_hasLeft, true)) return;
  Game::LevelData& level = _coreScene->LevelData();
  Game::BattleReport& report = level.CurrentReport;
  report.CalcData();
  CountRunForTasks(*_dailyQuestsController, *_achievementsController,
                   _coreScene->GamePlayController().TileIndex.Value());
  // Without a battle system there is nothing to report, and leaving goes on.
  if (auto* battle = _coreScene->GetSystem<Game::BaseBattleSystem>()) {
    battle->SendStata("quit", report.GetCharacterDamageForStata(), report.GetEnemyDamageForStata());
  }
  _viewManager->CloseAllWindows();
  // The run's money is granted before the save, so that the save includes it, and the scene is
  // switched only after both.
  _rewardController->ApplyReward(Game::RewardModel(Make<Game::GoldReward>(level.LevelState.Money())),
                                 Game::RewardSource::SETTINGS_WINDOW);
  _userController->SaveUserData(true, true);
  _sceneFlowManager->SwitchSceneAsync(Core::Scene::Meta);
}

namespace {

// Returns the toggle and not the row, so the name and the click go to the node on which
// ShowSwitches looks for its ToggleView.
ui::Builder SwitchRow(ui::Builder dialog, const char* icon, const char* term) {
  const auto row = kit::PanelRow(dialog, kit::Surface::Inset);
  row.Image(icon).Size(88);
  kit::Text(row, term, theme::Heading.Aligned(ui::Left)).Grow();
  return kit::Toggle(row);
}

// Given the same parent as the settings page, not that page itself, so that one can be shown while
// the other is hidden.
CoreEnergyLeavePanel BuildLeavePage(ui::Builder parent) {
  const auto page = kit::Dialog(parent, {.title = "LeaveRun_title", .width = 900}).Named("LeavePage");
  page.Image("Energy").Size(200);
  kit::Body(page, "LeaveRun_desc");
  const auto row = page.Row({.gap = theme::Gap});
  const auto leave = kit::Button(row, "Leave_button", kit::Danger).Named("Leave");
  return {.Page = page, .OkButton = leave, .CloseButton = kit::Button(row, "Stay_button").Named("Stay")};
}

}  // namespace

void BuildCorePausePanel(CorePausePanel& view, ui::Builder& ui) {
  const auto page = kit::Dialog(
      ui, {.title = "RunPaused_title", .close = true, .dim = true, .width = 900, .ribbon = kit::RibbonColor::Teal});
  const auto sound = SwitchRow(page, "icon_sound", "RunSound_text").Named("Sound");
  const auto vibration = SwitchRow(page, "icon_vibration", "RunVibration_text").Named("Vibration");
  const auto row = page.Row({.gap = theme::Gap});
  // Made ahead of Bind so that it comes first in the row; inside the braces Resume would be made
  // before it.
  const auto exit = kit::Button(row, "Leave_button", kit::Danger).Named("Exit");
  // The close button is made by the dialog, because of its close option, and can only be looked up
  // by name.
  view.Bind({.settingsPanel = page,
             .closeButton = page.Find("Close"),
             .resumeButton = kit::Button(row, "Resume_button").Named("Resume"),
             .exitButton = exit,
             .soundButton = sound,
             .vibrationButton = vibration,
             .energyLeavePanel = BuildLeavePage(ui)});
}

}  // namespace bw::UI
