// Turns the names in a tutorial into the views, nodes and places that they mean, and carries out a step's action.
#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"
#include "tutorial/tutorial_contracts.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class IResourceManager;
class ISceneFlowManager;
}  // namespace bw::Core

namespace bw::UI {
class BaseViewerController;
class IViewManager;
}  // namespace bw::UI

namespace bw::Game {

class TutorialController;
struct TutorialStepAction;

class TutorialGUIHelper final : public Scoped {
 public:
  using View = Ref<UI::BaseViewerController>;

  // The panel or window of that name once it is shown, or the open scene for any scene's name. Empty when it has not
  // come in `timeout` seconds; 0 or less waits for as long as `search` lasts.
  Task<View> FindGuiTarget(Scope& search, std::string target, float timeout);
  Ref<Node> FindGuiElement(const View& controller, const std::string& elementName) const;
  Task<Ref<Node>> FindGuiElement(Scope& search, std::string target, std::string element, float timeout);
  std::optional<TutorialPos> FindPosInWorld(const std::string& element) const;

  // Ends with the signal "ActionComplete", also when the target names nothing.
  Task<> DoAction(Ptr<TutorialStepAction> action);

 private:
  template <class Id>
  Task<View> AwaitShown(Scope& search, Id id, double deadline);
  Task<> OpenWindow(std::string target, bool hideCurrent);
  Task<View> AwaitActionTarget(std::string target);
  void SetPanelsActive(bool active, bool silent);
  void ShowGameObject(const std::string& name, const std::string& groupName);

  Inject<UI::IViewManager> _viewManager;
  Inject<Core::IResourceManager> _resourceManager;
  LazyInject<TutorialController> _tutorialController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<SignalBus> _signalBus;
  Core::TypedLogger<TutorialGUIHelper> _logger;
};

}  // namespace bw::Game
