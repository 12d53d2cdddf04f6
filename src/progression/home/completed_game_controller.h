// Decides when to invite the player to the game's community: once on each location from a certain one on, and once
// more when the last has been won. The survey's windows report through it too.
#pragma once

#include <string>

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "shell/scenes/scene.h"

namespace bw::Core {
class ISceneFlowManager;
class IUserController;
class StatisticActionsController;
struct UserGameData;
}  // namespace bw::Core

namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class CompletedGameController final : public Scoped {
 public:
  CompletedGameController();

  // Queues the window if it is due. `showForce` overlooks that it has been seen in this version.
  void Check(bool showForce);
  static bool IsPosibleToShow(const Core::UserGameData& progress);
  // Records the window as seen, and saves.
  void WindowClose();
  void SetStar(int star) { _star = star; }

  void SendShow(const std::string& name) { Send("show", name); }
  void SendNext(const std::string& name) { Send("next", name); }
  void SendClose(const std::string& name) { Send("close", name); }

 private:
  void CheckAfterShow(Core::Scene scene);
  void ShowWindow();
  void Send(const std::string& action, const std::string& name);
  Core::UserGameData& Progress() const;

  Inject<UI::ViewManager> _viewManager;
  Inject<Core::IUserController> _userController;
  Inject<Core::StatisticActionsController> _statisticsController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  int _star = 0;
};

}  // namespace bw::Game
