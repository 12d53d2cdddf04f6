/*
 * Resolves the strings of a tutorial into views, nodes and scene places, and runs the action of a
 * step. A search first waits for the panel or window that a name means, then asks it for the
 * element. Actions go through DoAction, which may wait for its target and then calls the view
 * manager, the target itself or TutorialController; its closing signal can complete the step that
 * ran it. Waits are polling coroutines, and those for an action's target have no deadline.
 */
#include "tutorial/tutorial_gui_helper.h"

#include <limits>

#include "engine/async/wait.h"
#include "engine/events/signal_bus.h"
#include "shell/scenes/scene_flow.h"
#include "state/resources/resource_manager.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_elements.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Core::Scene;
using UI::UiPanel;
using UI::Window;
using ActionType = TutorialStepAction::ActionType;
using View = TutorialGUIHelper::View;

// In seconds.
constexpr float BeforeOpeningWindow = 0.5f, BeforeHidingPanels = 0.2f;
constexpr float ScenePollPeriod = 0.1f, PanelPollPeriod = 0.05f;

// A name is tried as one kind of id after another; an empty result means that it is none of this
// kind.
template <class Id>
std::optional<Id> Named(const std::string& name) {
  return UI::ViewManager::TryConvertJsonToUiElementName<Id>(name);
}

}  // namespace

template <class Id>
Task<View> TutorialGUIHelper::AwaitShown(Scope&, Id id, double deadline) {
  // The view is looked at before the clock, so one that is already shown comes back without a
  // wait, whatever the deadline.
  while (true) {
    if (const auto view = _viewManager->Get(id); view && view->Shown) co_return view;
    co_await NextFrame();
    if (Time::Now() > deadline) co_return nullptr;
  }
}

Task<View> TutorialGUIHelper::FindGuiTarget(Scope& search, std::string target, float timeout) {
  const double deadline = timeout > 0 ? Time::Now() + timeout : std::numeric_limits<double>::infinity();

  View found;
  // One name may mean both a panel and a window. Then both must come before the same deadline, and
  // the window is returned; the name of a panel alone falls through to the last line.
  if (const auto panel = Named<UiPanel>(target)) {
    found = co_await AwaitShown(search, *panel, deadline);
    if (!found) co_return nullptr;
  }
  if (const auto window = Named<Window>(target)) co_return co_await AwaitShown(search, *window, deadline);
  if (Named<Scene>(target)) found = _sceneFlowManager->GetCurrentScene();

  if (!found) _logger.LogWarn("No found UIController for {0}", target);
  co_return found;
}

Ref<Node> TutorialGUIHelper::FindGuiElement(const View& controller, const std::string& elementName) const {
  if (!controller) return nullptr;
  Node& node = controller->GetNode();
  auto* target = dynamic_cast<ITutorialWindowTarget*>(controller.Get());
  if (!target) target = node.TryGet<ITutorialWindowTarget>();
  if (!target) return nullptr;

  try {
    if (Node* element = target->GetTutorialElement(elementName)) return element;
  } catch (const std::exception& error) {
    _logger.LogWarn("Can't get element, {0}", error.what());
  }
  // Reached when the target knew no such element or threw, so a hub on the root can supply names
  // that the controller's own code lacks.
  auto* hub = node.TryGet<TutorialWindowHub>();
  return hub ? hub->GetTutorialElement(elementName) : nullptr;
}

Task<Ref<Node>> TutorialGUIHelper::FindGuiElement(Scope& search, std::string target, std::string element,
                                                  float timeout) {
  co_return FindGuiElement(co_await FindGuiTarget(search, target, timeout), element);
}

std::optional<TutorialPos> TutorialGUIHelper::FindPosInWorld(const std::string& element) const {
  const auto scene = _sceneFlowManager->GetSceneController<ITutorialSceneTarget>();
  return scene ? scene->GetTutorialPos(element) : std::nullopt;
}

Task<> TutorialGUIHelper::DoAction(Ptr<TutorialStepAction> action) {
  if (action->delay > 0) co_await Delay(action->delay);

  const std::string& target = action->target;
  switch (action->type) {
    case ActionType::closeWindow:
      if (const auto window = Named<Window>(target)) _viewManager->Hide(*window);
      break;
    case ActionType::closePanel:
      if (const auto panel = Named<UiPanel>(target)) _viewManager->Hide(*panel);
      break;
    case ActionType::customAction:
      if (const auto actor = (co_await AwaitActionTarget(target)).As<ITutorialActionController>()) {
        co_await actor->CustomTutorialAction(action->param);
      }
      break;
    case ActionType::hidePanels:
      co_await Delay(BeforeHidingPanels);
      _viewManager->HidePanels(true);
      break;
    case ActionType::openWindow: co_await OpenWindow(target, action->param == "HideCurrent"); break;
    case ActionType::disableInput: _tutorialController->SetInputActive(false, true); break;
    case ActionType::enableInput: _tutorialController->SetInputActive(true, true); break;
    case ActionType::setPanelsActive: SetPanelsActive(action->param == "true", target == "silent"); break;
    case ActionType::showGameObject: ShowGameObject(target, action->param); break;
  }
  // A step that waits for the custom event "ActionComplete" ends here, since its subscription is
  // made before the action runs. An exception above skips the signal.
  _signalBus->Fire(TutorialSignal{"ActionComplete"});
}

Task<> TutorialGUIHelper::OpenWindow(std::string target, bool hideCurrent) {
  co_await Delay(BeforeOpeningWindow);
  const auto window = Named<Window>(target);
  if (!window) co_return;
  _viewManager->Show(*window);
  if (hideCurrent) _viewManager->HideActiveWindow();
}

Task<View> TutorialGUIHelper::AwaitActionTarget(std::string target) {
  // The first kind that matches decides, in the order window, scene, panel, and the wait lasts
  // until that target is there. A name of no kind returns null at once.
  if (const auto window = Named<Window>(target)) {
    while (!_viewManager->IsShowing(*window)) co_await NextFrame();
    co_return _viewManager->Get(*window);
  }
  if (const auto scene = Named<Scene>(target)) {
    while (_sceneFlowManager->CurrentScene() != *scene) co_await Delay(ScenePollPeriod);
    co_return _sceneFlowManager->GetCurrentScene();
  }
  if (const auto panel = Named<UiPanel>(target)) {
    while (!_viewManager->IsShowing(*panel)) co_await Delay(PanelPollPeriod);
    co_return _viewManager->Get(*panel);
  }
  co_return nullptr;
}

void TutorialGUIHelper::SetPanelsActive(bool active, bool silent) {
  _viewManager->SetShowPanels(active);
  // Panels are refreshed only on switching them on, and not while a window is up or when the
  // target was "silent".
  if (active && !silent && !_viewManager->IsShowingAnyWindow()) _viewManager->UpdatePanelsForCurrentScene();
}

void TutorialGUIHelper::ShowGameObject(const std::string& name, const std::string& groupName) {
  const auto group = ParseEnum<Core::ResourceGroup>(groupName);
  // The name must read back exactly as written, so a spelling that ParseEnum accepts but EnumName
  // writes otherwise shows nothing; neither does a group that is not loaded.
  if (!group || EnumName(*group) != groupName || !_resourceManager->IsResourceGroupLoaded(*group)) return;
  if (const Prefab* prefab = _resourceManager->GetPrefabByName(name, *group)) {
    _tutorialController->ShowGameObjectInTutorial(*prefab);
  }
}

}  // namespace bw::Game
