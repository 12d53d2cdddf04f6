/*
 * Each time a scene has been shown, this hides a window left over from before, and on the home
 * scene it checks whether a new one is due. Check only queues an action; ShowWindow runs when the
 * action service gets to it. What has been seen lives in the player's saved progress and is
 * written by WindowClose, so a window that was queued but not closed through it stays due.
 */
#include "progression/home/completed_game_controller.h"

#include "services/analytics/statistic_actions_controller.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

void Record(std::vector<int>& list, int value) {
  // Skipping known values keeps the saved lists from growing with each close.
  if (!Holds(list, value)) list.push_back(value);
}

}  // namespace

CompletedGameController::CompletedGameController() {
  _sceneFlowManager->OnAfterShow.Subscribe(*this, &CompletedGameController::CheckAfterShow);
}

void CompletedGameController::CheckAfterShow(Core::Scene scene) {
  if (_viewManager->IsShowing(UI::Window::CompleteGameWindow)) _viewManager->Hide(UI::Window::CompleteGameWindow);
  // Arriving with no scene before it forces the check past the version test; a return from another
  // scene does not.
  if (scene == Core::Scene::Meta) Check(_sceneFlowManager->PreviousScene() == Core::Scene::NONE);
}

bool CompletedGameController::IsPosibleToShow(const Core::UserGameData& progress) {
  return progress.CurrentLocationIndex >= progress.ShowCompletedWindowFromLocationIndex;
}

void CompletedGameController::Check(bool showForce) {
  const Core::UserGameData& progress = Progress();
  const bool versionAllows = showForce || !Holds(progress.ShowedForVersions, Core::VersionOrigin::GetIntAppVersion());
  const bool isNewLocation = !Holds(progress.ShowedForLocationIndexes, progress.CurrentLocationIndex);
  // A new location and the finale are separate reasons. At location 4 the window is due until 4 is
  // recorded; winning the last location makes it due again until the final flag is set.
  const bool isFinale = progress.LastLocationCompleted && !progress.ShowedFinalCompletedWindow;
  if (!IsPosibleToShow(progress) || !versionAllows || !(isNewLocation || isFinale)) return;
  Core::GlobalActionService::AddAction(
      {.Priority = Core::Priority::Discord, .Name = "ShowWindow", .Action = [this] { ShowWindow(); }});
}

void CompletedGameController::ShowWindow() {
  // Completion is read here, at the time of showing, and not when the action was queued.
  _viewManager->Show(UI::Window::CompleteGameWindow, Progress().LastLocationCompleted,
                     {.blockSwitchPanel = true, .forceOpen = true});
}

void CompletedGameController::WindowClose() {
  Core::UserGameData& progress = Progress();
  if (progress.LastLocationCompleted) {
    progress.ShowedFinalCompletedWindow = true;
    // The version is recorded only once the last location is won, so until then the version test
    // holds nothing back.
    Record(progress.ShowedForVersions, Core::VersionOrigin::GetIntAppVersion());
  }
  Record(progress.ShowedForLocationIndexes, progress.CurrentLocationIndex);
  _userController->SaveUserData(true, true);
}

void CompletedGameController::Send(const std::string& action, const std::string& name) {
  _statisticsController->SendActionsEvent({.name1 = "complete_game", .action = action, .name2 = name});
}

Core::UserGameData& CompletedGameController::Progress() const { return *_userController->User().GameData; }

}  // namespace bw::Game
