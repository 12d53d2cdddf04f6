// The steps of the running tutorial: what each shows, and what completes it.
#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/core/strings.h"
#include "engine/events/signal_bus.h"
#include "engine/render/camera.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/resources/resource_manager.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_gui_helper.h"
#include "tutorial/tutorial_signals.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using ConditionType = CompleteCondition::ConditionType;
using Overlay = TutorialViewController;

// A step's highlights come one after another, and the dimming after the last.
constexpr int FirstHighlightMilliseconds = 300, NextHighlightMilliseconds = 10;
// What bubbles and pointers give the dimming to come in.
constexpr float DimmingWait = 0.4f;
constexpr float ArrowTargetPatience = 1;

bool Dims(const Step& step) {
  return std::ranges::any_of(step.highlights, [](const Ptr<StepHighlight>& highlight) {
    return !highlight->disableBlackScreen && !highlight->disableVisualHighlight;
  });
}

// For a screen that is not dimmed yet.
float PointerDelay(const Step& step) {
  // The longest wait wins: a highlight with delay 0.2 gives 0.4 for the dimming, and a second with
  // delay 1 raises it to 1. One that ignores the dimming delay sets the whole step to 0, even
  // after longer ones.
  float delay = 0;
  for (const Ptr<StepHighlight>& highlight : step.highlights) {
    if (highlight->ignoreBlackscreenDelay) return 0;
    delay = std::max({delay, highlight->delay, highlight->disableVisualHighlight ? 0 : DimmingWait});
  }
  return delay;
}

}  // namespace

Task<> TutorialController::ShowNextStep(Scope& showing) {
  _logger.Log("Tutorial step: {0}", _currentStepIndex);
  const Ptr<Step> step = CurrentStep();
  // Past the last step, at index 2 for a tutorial of two, the tutorial ends as a success one frame
  // later.
  if (!step) {
    co_await NextFrame();
    co_return DeActivate(true);
  }

  // Whatever ShowStep throws, such as for a time-out that is no number, ends the tutorial without
  // success.
  try {
    co_await ShowStep(showing, step);
  } catch (const std::exception& error) {
    _logger.LogError(error.what());
    DeActivate(false);
  }
}

Task<> TutorialController::ShowStep(Scope& showing, Ptr<Step> step) {
  ReportStep("start");
  TutorialViewController->Clear(0);
  if (step->stepDelay > 0) co_await Delay(step->stepDelay);
  TutorialViewController->SoftStepCallback([this] { OnSoftTap(); });
  // Comes after the step's delay, so events during it do not count, and before the action, so that
  // events the action itself causes do.
  AwaitCompletion(*step->completeCondition);

  const bool dims = Dims(*step);
  Activate(dims);
  if (!dims) TutorialViewController->HideBlackScreen(Overlay::FadeSeconds);
  // With input held, a tap counts only once there is something to read.
  const bool inputActive = _inputMustBeActive;
  if (inputActive) TrySetSoftCallback();

  // All highlights are started before any is awaited. Three of them get 300, 310 and 320 ms, and
  // the dimming gets 330.
  std::vector<Task<>> highlights;
  int milliseconds = FirstHighlightMilliseconds;
  for (const Ptr<StepHighlight>& highlight : step->highlights) {
    highlights.push_back(ShowHighlight(showing, highlight, milliseconds));
    milliseconds += NextHighlightMilliseconds;
  }
  if (dims) TutorialViewController->ShowBlackScreen(Overlay::FadeSeconds, milliseconds);

  if (step->action) co_await RunAction(showing, step->action);
  co_await WhenAll(std::move(highlights));

  // Pointers wait for the action and all highlights. If the screen is dimmed by now, they need no
  // further delay.
  TutorialViewController->ShowPointers(TutorialViewController->BlackScreenNotShown() ? PointerDelay(*step) : 0);
  // The highlights were awaited but their bubbles were not, so some may still be waiting to
  // appear.
  if (step->showTapToContinue) TutorialViewController->ShowTapToContinue(_wordsToCome > 0);
  // Tests the value taken before the action, so an action that switches input cannot cause both
  // calls or neither.
  if (!inputActive) TrySetSoftCallback();
}

// The order matters. Clearing first drops the other waits of this step, so that a second event
// cannot complete the next one. The finish is reported before the index moves, as "intro_0" and
// not "intro_1". The next step comes last, because it fills `_showing` anew.
void TutorialController::CompleteStep() {
  _showing.Clear();
  ReportStep("finish");
  ++_currentStepIndex;
  ShowNextStep(_showing);
}

void TutorialController::AwaitCompletion(const CompleteCondition& condition) {
  const auto complete = [this] { CompleteStep(); };
  // Copies the target, because the subscription outlives this call; `onScene` may capture by
  // reference, since it is used only within it.
  const auto completeIfNamed = [this, target = condition.target](auto id) {
    if (CompareString(EnumName(id), target)) CompleteStep();
  };
  const auto onScene = [&](Event<Core::Scene>& event) {
    CompareString(condition.target, "any") ? event.Subscribe(_showing, complete)
                                           : event.Subscribe(_showing, completeIfNamed);
  };

  switch (condition.type) {
    // Nothing to subscribe: a tap completes such a step, through TrySetSoftCallback and OnSoftTap.
    case ConditionType::soft: break;
    case ConditionType::showWindow: _viewManager->WindowShowing.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::openWindow: _viewManager->WindowShown.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::closeWindow: _viewManager->WindowHidden.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::fullCloseWindow: _viewManager->WindowFullHidden.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::openPanel: _viewManager->PanelShown.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::closePanel: _viewManager->PanelHidden.Subscribe(_showing, completeIfNamed); break;
    case ConditionType::startLoad: _sceneFlowManager->OnStartLoading.Subscribe(_showing, complete); break;
    case ConditionType::hidingScene: onScene(_sceneFlowManager->OnHide); break;
    case ConditionType::openScene: onScene(_sceneFlowManager->OnPreAfterShow); break;
    case ConditionType::customEvent:
      _signalBus->Subscribe<TutorialSignal>(_showing, [this, target = condition.target](const TutorialSignal& signal) {
        if (CompareString(signal.EventName, target)) CompleteStep();
      });
      break;
    // A target of "2.5" completes the step 2.5 seconds after this call, so the step's own delay is
    // not counted in.
    case ConditionType::timeOut: {
      const auto seconds = ParseNumber<float>(condition.target);
      if (!seconds) throw std::invalid_argument(Format("The time-out \"{0}\" is no number", condition.target));
      After(_showing, *seconds, complete);
    }
  }
}

void TutorialController::Activate(bool disableInput) {
  if (disableInput) SetInputActive(false, true);
  _activated = true;
  TutorialStart();
}

Task<> TutorialController::RunAction(Scope&, Ptr<TutorialStepAction> action) {
  try {
    co_await _guiHelper->DoAction(action);
  } catch (const std::exception& error) {
    DeActivate(false);
    _logger.LogError(error.what());
  }
}

void TutorialController::TrySetSoftCallback() {
  if (CurrentStep()->completeCondition->type != ConditionType::soft) return;
  _logger.Log("Tutorial soft callback name: {0} step: {1}", _currentTutorial->id, _currentStepIndex);
  _checkSoftTutor = true;
}

void TutorialController::OnSoftTap() {
  // Disarms as it tests, so a quick second tap does nothing until a soft step has armed it again.
  if (!std::exchange(_checkSoftTutor, false)) return;
  _soundManager->Play(UI::AudioClipType::Sound_Button_02);
  // Must precede CompleteStep, which may install the next step's callback at once; clearing
  // afterwards would remove that one.
  TutorialViewController->SoftStepCallback({});
  CompleteStep();
}

Task<> TutorialController::ShowHighlight(Scope& showing, Ptr<StepHighlight> highlight, int additionalDelay) {
  // The cast keeps the fraction: 300 becomes 0.3 seconds, where whole numbers would give 0.
  co_await Delay(static_cast<float>(additionalDelay) / 1000);
  if (const auto gui = highlight.As<GuiHighlight>()) co_await ShowGuiHighlight(showing, gui);
  if (const auto geometry = highlight.As<GeometryHighlight>()) ShowGeometryHighlight(geometry);
}

Task<> TutorialController::ShowGuiHighlight(Scope& showing, Ptr<GuiHighlight> highlight) {
  // Names no element: the bubble is placed at the camera, and nothing is searched for or
  // highlighted.
  if (highlight->target == "camera") {
    ShowBubble(showing, highlight, Camera::Main()->GetNode().Position());
    co_return;
  }

  const Ref<Node> element =
      co_await _guiHelper->FindGuiElement(showing, highlight->target, highlight->element, highlight->searchTimeout);
  if (!element) {
    _logger.LogWarn("Can't find {0} - {1}", highlight->target, highlight->element);
    co_return DeActivate(false);
  }

  ShowBubble(showing, highlight, MiddleOf(*element));
  // Kept for the log, since the element may be gone by the time the highlight fails.
  const std::string name = element->Name();
  if (!co_await TutorialViewController->ShowGuiHighlight(showing, element, highlight)) {
    _logger.LogWarn("Can't find {0}", name);
    DeActivate(false);
  }
}

void TutorialController::ShowGeometryHighlight(const Ptr<GeometryHighlight>& highlight) {
  TutorialPos place{highlight->position};
  if (!highlight->element.empty()) place = _guiHelper->FindPosInWorld(highlight->element).value_or(place);
  // Changes the highlight object itself, so the overlay, which is handed it next, finds the
  // element's place there.
  if (highlight->useElementPos) highlight->position = place.Position;

  TutorialViewController->ShowGeometryHighlight(_showing, highlight, place.Position, place.Scale);
  ShowBubble(_showing, highlight, place.Position);
}

Task<> TutorialController::ShowBubble(Scope&, Ptr<StepHighlight> highlight, Vec2 position) {
  if (highlight->bubbleLocaleId.empty()) co_return;

  // Now, because the camera may move during the wait, and the interface with it.
  if (highlight->useAnchors) position = TutorialViewController->ToCanvas(position);
  // Decided before the wait. With a delay of 0.1 the bubble waits 0.4 seconds on a screen not yet
  // dimmed, and 0.1 on a dimmed one.
  const bool waitsForDimming = TutorialViewController->BlackScreenNotShown() && !highlight->ignoreBlackscreenDelay;
  ++_wordsToCome;
  // Counts down however this coroutine ends, so a bubble dropped with its step does not stay in
  // the count.
  const Finally spoken([this] { --_wordsToCome; });
  co_await Delay(std::max(highlight->delay, waitsForDimming ? DimmingWait : 0));

  // A bubble alone speaks of what is on the screen, and so must hide none of it; one at an element stands where it is
  // put.
  const auto gui = highlight.As<GuiHighlight>();
  TutorialViewController->ShowBubbleWithoutCharacter(position + highlight->bubbleOffset, highlight->bubbleLocaleId,
                                                     highlight->useAnchors, highlight->bigBubble,
                                                     gui && gui->target == "camera");
}

Task<> TutorialController::AddAfterTutorialArrow(Ptr<AfterTutorialPointerConfig> config) {
  // Bound to the controller's scope and not to the step's, so that clearing `_showing` does not
  // end the search. It gives up after 1 second.
  const auto view = co_await _guiHelper->FindGuiTarget(GetScope(), config->target, ArrowTargetPatience);
  const Ref<Node> element = _guiHelper->FindGuiElement(view, config->element);
  // Also covers a view that did not come: its element is empty too, so `view` can be used below.
  if (!element) co_return;

  const Ref<ArrowPresenter> arrow =
      _resourceManager->InstantiatePrefabByName<ArrowPresenter>("ArrowContainer", Core::ResourceGroup::core);
  config->pointer->targetGO = element;
  // It stands in the world, yet is measured in the units of the view.
  arrow->GetNode().SetLocalScale(view->GetNode().WorldTransform().xAxis.Length());
  SetActive(arrow, false);

  auto& autohide = arrow->GetNode().Add<AutohideArrowPresenter>();
  autohide.SetCheckObject(*element);
  // The first callback shows the arrow; the second hides it and destroys its node after that. Both
  // hold the arrow, so neither depends on this coroutine still running.
  autohide.StartCountDown(
      config->delay, [arrow, pointer = config->pointer] { arrow->ShowArrow({pointer}, pointer->scale); },
      [arrow] { DestroyAfter(arrow->GetNode(), arrow->HideArrow()); });
}

void TutorialController::ReportStep(const char* action) {
  _statistics->SendActionsEvent(
      {.name1 = "tutorial", .action = action, .str1 = Format("{0}_{1}", _currentTutorial->id, _currentStepIndex)});
}

}  // namespace bw::Game
