/*
 * Keeps a list of actions sorted by priority and releases them one at a time when nothing else
 * occupies the player. Windows, scene changes and released actions stamp the time of the last
 * activity, and the per-frame check waits for a short quiet after it. The end of the window queue
 * offers a shortcut past that quiet for actions that allow it. Both paths share the same choice of
 * action and the same blockers.
 */
#include "shell/popups/action_service.h"

#include "engine/async/wait.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

// How many releases actions marked BlockByLimit get between them; further ones stay in the list.
constexpr int ActionLimit = 2;
// The quiet that must follow any activity, in seconds.
constexpr float ProcessNextDelay = 0.1f;

}  // namespace

ActionService::ActionService() : _actionsEnabled(Resolve<IPreferences>().GetInt("ActionsEnabled", 1) == 1) {}

void ActionService::OnInit() {
  GlobalActionService::AddedAction.Subscribe(*this, &ActionService::AddAction);
  // Collected once, so a blocker bound after this point is not asked.
  for (const IActionBlocker* blocker : Container::Current().ResolveAll<IActionBlocker>()) _blockers.push_back(blocker);

  const auto stampOn = [this](auto&... events) { (events.Subscribe(*this, &ActionService::SetLastActivityTime), ...); };
  stampOn(_viewManager->WindowShowing, _viewManager->WindowShown, _viewManager->WindowFullHidden,
          _sceneFlowManager->OnAfterShow, _sceneFlowManager->LoaderHidden);
  _viewManager->WindowsQueueCompleted.Subscribe(*this, &ActionService::OnWindowsQueueCompleted);
  Loop::Current().Every(Phase::Update, *this, [this] { TryToProcessNextAction(); });
}

void ActionService::Dispose() {
  _actions.clear();
  GetScope().Clear();
}

void ActionService::AddAction(GameAction action) {
  if (!_actionsEnabled) return;
  Log::Info(Format("Add action by priority : {0}. Action : {1}. blockByLimit : {2}", action.Priority, action.Name,
                   action.BlockByLimit));

  // One action per priority is the rule, and the first to come keeps the place. The new action's
  // own MultiplyAction flag lifts the rule, whatever the waiting one says.
  const auto rival = std::ranges::find(_actions, action.Priority, &GameAction::Priority);
  if (action.MultiplyAction || rival == _actions.end()) return Enqueue(std::move(action));

  Log::Info(Format(rival->Name == action.Name ? "By priority : {0} already added action with the same method : {1}"
                                              : "By priority : {0} already added action with the another method : {1}",
                   action.Priority, action.Name));
  Log::Info("Action was ignored");
}

// The flag counts at once, but the time is stamped after the delay, so the quiet starts over from
// there.
Task<> ActionService::SetBlockByFocus(bool lostFocus) {
  _blockByApplicationFocus = lostFocus;
  co_await Delay(ProcessNextDelay);
  SetLastActivityTime();
}

void ActionService::Enqueue(GameAction action) {
  // Keeps the list ascending, with equals in order of arrival: a 3 added to 1, 3, 3, 5 lands just
  // before the 5. GetNextAction() relies on this to find the lowest value first.
  const auto place = std::ranges::upper_bound(_actions, action.Priority, {}, &GameAction::Priority);
  _actions.insert(place, std::move(action));
}

void ActionService::TryToProcessNextAction() {
  try {
    // The end of a tutorial or an animation counts as activity too.
    if (ContainsBlocker()) return SetLastActivityTime();
    if (Time::Realtime() - _lastAnyActivityTime <= ProcessNextDelay) return;

    const auto next = GetNextAction();
    if (next == _actions.end()) return;
    ReleaseAction(next);
    Log::Info("[ActionSystemController] Process action after delay");
  } catch (const std::exception& error) {
    // An action that throws has already left the list, so it is not tried again.
    Log::Error(Format("Action system exception! {0}", error.what()));
  }
}

void ActionService::OnWindowsQueueCompleted() {
  const auto next = GetNextAction();
  // Just the first releasable action is considered; if it needs the delay, later ones do not
  // overtake it here.
  if (next == _actions.end() || !next->CanInvokeWithoutDelay || ContainsBlocker()) return;
  ReleaseAction(next);
  Log::Info("[ActionSystemController] Process action after windows queue completed");
}

std::vector<GameAction>::iterator ActionService::GetNextAction() {
  return std::ranges::find_if(_actions, [this](const GameAction& action) { return CanRelease(action); });
}

bool ActionService::CanRelease(const GameAction& action) const {
  // An action without a priority is never released, though it can be in the list.
  if (action.Priority == Priority::None || (action.BlockByLimit && _limitedReleases >= ActionLimit)) return false;
  const auto admitted = AvailableScenes.find(_sceneFlowManager->CurrentScene());
  // A scene that is not listed admits every priority; a listed one admits just those in its set.
  return admitted == AvailableScenes.end() || admitted->second.contains(action.Priority);
}

void ActionService::ReleaseAction(std::vector<GameAction>::iterator action) {
  // Moved out and erased before the call, because the action may add others to the list and so
  // invalidate the iterator.
  const GameAction released = std::move(*action);
  _actions.erase(action);
  Log::Info(Format("Release action by priority : {0}. Call : {1}", released.Priority, released.Name));
  released.Action();
  if (released.BlockByLimit) ++_limitedReleases;
  // The next action has to wait for a new quiet, unless the window queue's shortcut releases it.
  SetLastActivityTime();
}

bool ActionService::ContainsBlocker() const {
  if (_blockByApplicationFocus || _viewManager->IsShowingAnyWindow() || _sceneFlowManager->IsLoading()) return true;
  // The current scene's controller is asked afresh each time, as it changes with the scene, unlike
  // the collected blockers.
  const Ref<IActionBlocker> scene = _sceneFlowManager->GetSceneController<IActionBlocker>();
  return (scene && scene->BlocksActions()) || std::ranges::any_of(_blockers, &IActionBlocker::BlocksActions);
}

void ActionService::SetLastActivityTime() { _lastAnyActivityTime = Time::Realtime(); }

}  // namespace bw::Core
