// Holds back the windows that features open on their own initiative until the player is free: no window, scene change,
// tutorial or opening animation, the game in focus, and a moment's quiet. They then come one at a time, by priority.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "shell/scenes/scene.h"
#include "shell/startup/base_controller.h"

namespace bw::UI {
class IViewManager;
}

namespace bw::Core {

class ISceneFlowManager;

// The lowest goes first, but `None` never goes.
BW_ENUM(Priority, None, MechanicUnlock, Discord, Offers);

struct GameAction {
  Core::Priority Priority = Core::Priority::None;
  // For the log.
  std::string Name;
  std::function<void()> Action;
  // Only two such actions are released in a session.
  bool BlockByLimit = false;
  // Without this, a request is dropped while another of its priority waits.
  bool MultiplyAction = false;
  // May follow the last window at once, without the moment's quiet.
  bool CanInvokeWithoutDelay = false;
};

namespace GlobalActionService {

inline Event<GameAction> AddedAction;
// A request made before `OnInit` is dropped.
inline void AddAction(GameAction action) { AddedAction(std::move(action)); }

}  // namespace GlobalActionService

// Something else that keeps the player busy. Bind a service under it, or let the open scene's view implement it.
class IActionBlocker {
 public:
  virtual ~IActionBlocker() = default;
  virtual bool BlocksActions() const = 0;
};

class ActionService final : public BaseController, public IDisposable {
 public:
  ActionService();
  void OnInit() override;
  void Dispose() override;

  void AddAction(GameAction action);
  Task<> SetBlockByFocus(bool lostFocus);

  // The priorities that a scene admits; one without an entry admits all.
  std::map<Scene, std::set<Priority>> AvailableScenes;

 private:
  void Enqueue(GameAction action);
  void TryToProcessNextAction();
  void OnWindowsQueueCompleted();
  std::vector<GameAction>::iterator GetNextAction();
  bool CanRelease(const GameAction& action) const;
  void ReleaseAction(std::vector<GameAction>::iterator action);
  bool ContainsBlocker() const;
  void SetLastActivityTime();

  Inject<ISceneFlowManager> _sceneFlowManager;
  Inject<UI::IViewManager> _viewManager;

  bool _actionsEnabled;
  // By priority, then in order of arrival.
  std::vector<GameAction> _actions;
  std::vector<const IActionBlocker*> _blockers;
  int _limitedReleases = 0;
  bool _blockByApplicationFocus = false;
  double _lastAnyActivityTime = 0;
};

}  // namespace bw::Core
