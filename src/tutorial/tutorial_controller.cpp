// When a tutorial starts, and how it ends.
#include "tutorial/tutorial_controller.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "net/packs/expansion_controller.h"
#include "net/time/server_controller.h"
#include "services/analytics/statistic_data.h"
#include "services/bridges/apps_flyer_controller.h"
#include "services/bridges/facebook_controller.h"
#include "shell/scenes/scene_flow.h"
#include "shell/util/strings.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "state/resources/resource_manager.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "tutorial/tutorial_contracts.h"
#include "tutorial/tutorial_signals.h"
#include "ui/input/input_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using Core::Scene;

// One highlight that leaves the black screen on is enough, in any step. A tutorial without
// highlights never counts as dimming.
bool MayDim(const TutorialModel& tutorial) {
  return std::ranges::any_of(tutorial.steps, [](const Ptr<Step>& step) {
    return std::ranges::any_of(step->highlights, [](const auto& highlight) { return !highlight->disableBlackScreen; });
  });
}

// The first checker with the configured name decides, and no other is asked. The names must match
// to the letter, unlike in CompareString; with no such checker the condition fails, and the
// tutorial cannot start through it.
bool CheckerAgrees(const CustomStartCondition& condition) {
  for (const auto* checker : Container::Current().ResolveAll<ITutorialCustomConditionChecker>()) {
    if (checker->CheckerName() == condition.type) return checker->IsTutorialStartConditionTrue(condition.param);
  }
  return false;
}

}  // namespace

// With nothing stored, tutorials are on; any stored value but 1 turns them off.
TutorialController::TutorialController()
    : TutorialEnabled(Resolve<IPreferences>().GetInt(TutorialEnabledKey, 1) == 1) {}

void TutorialController::OnInit() {
  TutorialViewController = Stage::Root().FindInChildren<Game::TutorialViewController>();
  if (!TutorialViewController) {
    TutorialViewController =
        _resourceManager->InstantiatePrefabByName<Game::TutorialViewController>("Tutorial", Core::ResourceGroup::core);
  }
  TutorialViewController->ImmediateStopTutorial.Subscribe(*this, &TutorialController::StopTutorial);

  _liveTutorials = _configsController->SystemModel().TutorialModel->Tutorials;
  // Repeating tutorials stay in the list, as RecordEnd never notes them as completed.
  std::erase_if(_liveTutorials, [this](const Ptr<TutorialModel>& tutorial) { return IsCompleted(tutorial->id); });

  ListenForStarts();
  _sceneFlowManager->LoaderHidden.Subscribe(*this, &TutorialController::UpdateInputState);
  _serverController->InternetStateChanged.Subscribe(*this, [this](bool isOnline) {
    // The end is recorded as for any other, so a tutorial that does not repeat will not come back
    // once the connection returns.
    if (!isOnline && _currentTutorial && _currentTutorial->disableTutorialOnLostInternet) DeActivate(false);
  });
}

void TutorialController::Dispose() {
  GetScope().End();
  _currentTutorial = nullptr;
}

// Null when no tutorial runs, and also once the index has passed the last step: with three steps,
// index 3 gives null.
Ptr<Step> TutorialController::CurrentStep() const {
  if (!_currentTutorial || _currentStepIndex >= _currentTutorial->steps.size()) return nullptr;
  return _currentTutorial->steps[_currentStepIndex];
}

// The wish is remembered even when it is not carried out. With `checkTutorialActive` the gate
// moves only while a tutorial runs; without it, input can be held before one has started.
void TutorialController::SetInputActive(bool active, bool checkTutorialActive) {
  _inputMustBeActive = active;
  if (!checkTutorialActive || _currentTutorial) _inputController->SetInputEnabled(UI::InputSource::Tutorial, active);
}

// Applies the remembered wish again once the loader has gone, and does nothing to the gate when no
// tutorial runs.
void TutorialController::UpdateInputState() { SetInputActive(_inputMustBeActive, true); }

void TutorialController::ShowGameObjectInTutorial(const Prefab& prefab) {
  TutorialViewController->ShowGameObjectInTutorial(prefab);
}

// Forgives only the case of the first letter: "shopWindow" equals "ShopWindow", but "Shopwindow"
// does not.
bool TutorialController::CompareString(std::string_view left, std::string_view right) {
  using Core::StringExtensions::ToUpperFirstLetter;
  return ToUpperFirstLetter(left) == ToUpperFirstLetter(right);
}

// Gives the first live tutorial with a start condition of the asked type that passes both the
// caller's check and the common one, so the order of the list is the priority. Null while a
// tutorial runs or tutorials are off, which is how every event that arrives during a tutorial is
// ignored.
template <class Condition>
Ptr<TutorialModel> TutorialController::FindTutorial(std::function<bool(const Condition&)> additionalCheck,
                                                    const Ptr<TutorialModel>& except) const {
  if (!TutorialEnabled || _currentTutorial) return nullptr;

  const auto passes = [&](const Ptr<StartCondition>& any) {
    // Conditions of other types come out null here and are passed over, so one tutorial may mix
    // several kinds.
    const auto condition = any.As<Condition>();
    return condition && additionalCheck(*condition) && CheckCondition(*condition);
  };
  for (const Ptr<TutorialModel>& tutorial : _liveTutorials) {
    if (tutorial == except || (!tutorial->isRepeating && IsCompleted(tutorial->id))) continue;
    if (std::ranges::any_of(tutorial->startConditions, passes)) return tutorial;
  }
  return nullptr;
}

void TutorialController::ListenForStarts() {
  _viewManager->WindowShowing.Subscribe(*this, &TutorialController::PreShowWindow);
  _viewManager->WindowShown.Subscribe(*this, [this](UI::Window window) { WindowChanged(window, false); });
  _viewManager->WindowHidden.Subscribe(*this, [this](UI::Window window) { WindowChanged(window, true); });
  _viewManager->PanelShown.Subscribe(*this, [this](UI::UiPanel panel) { PanelChanged(panel, false); });
  _viewManager->PanelHidden.Subscribe(*this, [this](UI::UiPanel panel) { PanelChanged(panel, true); });

  _signalBus->Subscribe<TutorialStartSignal>(*this, [this](const TutorialStartSignal& signal) {
    TryStartTutorial(FindTutorial<CustomEventStartCondition>(
        [&](const auto& condition) { return CompareString(condition.eventName, signal.EventName); }));
  });

  _sceneFlowManager->OnPreAfterShow.Subscribe(*this, [this](Scene scene) {
    if (scene != Scene::Core) CheckTutorials();
  });
  _sceneFlowManager->OnAfterShow.Subscribe(*this, [this](Scene scene) {
    // The pointer to the data member serves as the check: it reads the flag from the condition it
    // is given.
    if (scene != Scene::Core)
      TryStartTutorial(FindTutorial<WorldStartCondition>(&WorldStartCondition::enableInPreShow));
  });
}

// Runs before the window is up. The first search looks ahead to a tutorial that will start with
// this window, and the second starts one that wants to begin already now.
void TutorialController::PreShowWindow(UI::Window window) {
  const auto namesIt = [&](const UiStartCondition& condition) { return CompareString(condition.id, EnumName(window)); };

  // No tap may slip in between the window and the tutorial that will dim it.
  const auto coming =
      FindTutorial<UiStartCondition>([&](const auto& condition) { return namesIt(condition) && !condition.onClose; });
  if (coming && MayDim(*coming)) {
    _readyToShowNextTutorial = window;
    // No tutorial runs yet, so the check must be off, or the wish would only be remembered and
    // taps would still get through.
    SetInputActive(false, false);
  }

  TryStartTutorial(
      FindTutorial<UiStartCondition>([&](const auto& condition) { return namesIt(condition) && condition.preShow; }));
}

// Tries to start first and only then looks at the held input. StartTutorial clears
// `_readyToShowNextTutorial`, so finding it still set means that nothing started, and input opens
// again. That also covers a tutorial that was merely queued, and a window that hides without one.
void TutorialController::WindowChanged(UI::Window window, bool closed) {
  TryStartTutorial(FindTutorial<UiStartCondition>([&](const auto& condition) {
    return condition.onClose == closed && CompareString(condition.id, EnumName(window));
  }));

  // The tutorial that input was held for has not come after all.
  if (_readyToShowNextTutorial == window) {
    _readyToShowNextTutorial.reset();
    SetInputActive(true, false);
  }
}

void TutorialController::PanelChanged(UI::UiPanel panel, bool closed) {
  // Panels also come and go around windows; while any window is up, those changes start nothing.
  if (_viewManager->IsShowingAnyWindow()) return;
  TryStartTutorial(FindTutorial<UiPanelStartCondition>([&](const auto& condition) {
    return condition.onClose == closed && CompareString(condition.id, EnumName(panel));
  }));
}

// Any world condition will do, as long as the common checks pass. A null `except` leaves nobody
// out.
void TutorialController::CheckTutorials(const Ptr<TutorialModel>& except) {
  TryStartTutorial(FindTutorial<WorldStartCondition>([](const auto&) { return true; }, except));
}

// The demands that every kind of start condition shares. An empty string, a limit of zero or a
// missing custom condition asks for nothing, and the first demand that fails ends the check.
bool TutorialController::CheckCondition(const StartCondition& condition) const {
  if (!condition.tutorialNotCompleted.empty() && IsCompleted(condition.tutorialNotCompleted)) return false;
  if (!condition.tutorialCompleted.empty() && !IsCompleted(condition.tutorialCompleted)) return false;
  if (!condition.currentScene.empty() && !IsInScene(condition.currentScene)) return false;
  if (!_expansionController->IsPacksDownloaded(condition.loadedExpansions)) return false;

  const int installVersion = _userController->User().StatisticData->installVersion;
  // The limit itself still passes: with a maximum of 120, a player who installed 120 gets the
  // tutorial and one who installed 121 does not.
  if (condition.maxInstallVersion > 0 && condition.maxInstallVersion < installVersion) return false;
  if (condition.checkInternet && !_serverController->CheckInternet()) return false;
  return !condition.customStartCondition || CheckerAgrees(*condition.customStartCondition);
}

bool TutorialController::IsInScene(const std::string& sceneName) const {
  Scene scene = ParseEnum<Scene>(sceneName).value_or(Scene::NONE);
  // The name must be spelled exactly as the enum prints it; anything else is treated as NONE.
  if (EnumName(scene) != sceneName) scene = Scene::NONE;
  // The scene that is opening counts as well, so a condition can hold before the scene has become
  // the current one.
  return scene == _sceneFlowManager->CurrentScene() || scene == _sceneFlowManager->OpeningScene();
}

bool TutorialController::IsCompleted(const std::string& id) const {
  return std::ranges::count(_userController->User().CompletedTutorials, id) > 0;
}

// Takes null, so that the result of a search can be passed on as it is. While starts are locked,
// only the first tutorial is kept: if A and then B come, B is dropped.
void TutorialController::TryStartTutorial(const Ptr<TutorialModel>& tutorial) {
  if (!tutorial) return;
  if (!_startLocked) return StartTutorial(tutorial);
  if (!_queriedTutorial) _queriedTutorial = tutorial;
}

void TutorialController::SetTutorialLocked(bool locked) {
  // Stores the new state in every case, and goes on only when a lock has really been lifted and a
  // tutorial is waiting.
  if (std::exchange(_startLocked, locked) == locked || locked || !_queriedTutorial) return;

  // Things may have changed during the lock, so the conditions are checked again and the panel
  // must be showing now. Only panel conditions count: a tutorial with none that holds is dropped,
  // not kept for later.
  const auto itsPanelIsUp = [this](const Ptr<StartCondition>& any) {
    const auto condition = any.As<UiPanelStartCondition>();
    if (!condition || !CheckCondition(*condition)) return false;
    const auto panel = UI::ViewManager::TryConvertJsonToUiElementName<UI::UiPanel>(condition->id);
    return panel && _viewManager->IsShowing(*panel);
  };
  // The queue is emptied before the start, so the next lock begins with no leftover.
  const Ptr<TutorialModel> tutorial = std::exchange(_queriedTutorial, nullptr);
  if (std::ranges::any_of(tutorial->startConditions, itsPanelIsUp)) StartTutorial(tutorial);
}

void TutorialController::StartTutorial(const Ptr<TutorialModel>& tutorial) {
  // A queued tutorial comes here without a new search, so the state is checked once more.
  if (!TutorialEnabled || _currentTutorial) return;

  // First, so that the panels which go next start no other tutorial.
  _currentTutorial = tutorial;
  // Input that was held for this tutorial is now its own concern, and WindowChanged must not open
  // it again.
  _readyToShowNextTutorial.reset();
  _currentStepIndex = 0;

  if (tutorial->disablePanelsBeforeTutorial) {
    // Gone for now; they come back with the next update.
    _viewManager->HidePanels(true);
    _viewManager->SetShowPanels(true);
  }
  if (tutorial->disableInputOnStart) SetInputActive(false, true);

  _logger.Log("Start tutorial: {0}", tutorial->id);
  ShowNextStep(_showing);
}

// The single way out, for success and failure alike. The order matters: the steps stop first, then
// the end is saved, input and panels come back, and only at the last may another tutorial start.
void TutorialController::DeActivate(bool success) {
  TutorialComplete();
  // Keeps the model at hand, since below it may leave the live list and stops being the current
  // one.
  const Ptr<TutorialModel> tutorial = _currentTutorial;
  if (!tutorial) return;

  // Ends what ShowNextStep was started with, so that no step shows anything more on an overlay
  // that is being cleared.
  _showing.Clear();
  TutorialViewController->SoftStepCallback({});
  TutorialViewController->HideBlackScreen(Game::TutorialViewController::FadeSeconds);
  RecordEnd(tutorial);
  EnableInput();
  // The delay equals the fade, so the highlighted elements stay in place until the dimming has
  // gone.
  TutorialViewController->Clear(Game::TutorialViewController::FadeSeconds);
  const bool wasActivated = std::exchange(_activated, false);
  _checkSoftTutor = false;

  _logger.Log("End tutorial: {0}", tutorial->id);
  if (!success) _logger.Log("Tutorial error: {0}", tutorial->id);
  // Still before `_currentTutorial` is reset, so the panels that return start no tutorial of their
  // own.
  RestorePanels(*tutorial, success);
  if (success && tutorial->afterTutorialPointer) AddAfterTutorialArrow(tutorial->afterTutorialPointer);

  // Must come before the search, which finds nothing while a tutorial is current.
  _currentTutorial = nullptr;
  // One that ended before it had shown anything would only do so again, for ever.
  CheckTutorials(wasActivated ? nullptr : tutorial);
}

void TutorialController::RecordEnd(const Ptr<TutorialModel>& tutorial) {
  if (!tutorial->isRepeating) {
    if (!IsCompleted(tutorial->id)) _userController->User().CompletedTutorials.push_back(tutorial->id);
    _userController->SaveUserData(true, true);
  }
  // A repeating tutorial limited to once in a session leaves only this list. It is not saved as
  // completed, so OnInit brings it back next time.
  if (!tutorial->isRepeating || tutorial->oneInGameSession) std::erase(_liveTutorials, tutorial);

  if (!tutorial->sendAdditionalStatisticEventsOnEnd) return;
  // A failure in the statistics is only logged, so that DeActivate still gets to restore the input
  // and the panels. If the first event throws, the second is not sent.
  try {
    _appsFlyerController->SendTutorialEndEvent();
    _facebookController->SendTutorialEnd();
  } catch (const std::exception& error) {
    _logger.LogError(error.what());
  }
}

void TutorialController::RestorePanels(const TutorialModel& tutorial, bool success) {
  // A tutorial that asks for panels gets them back however it ends. Otherwise they return here
  // only after a failure, and only if the tutorial had hidden them at its start.
  if (!tutorial.enablePanelsBeforeTutorial && (success || !tutorial.disablePanelsBeforeTutorial)) return;
  _viewManager->SetShowPanels(true);
  // Under an open window, panels are merely allowed again and not refreshed.
  if (!_viewManager->IsShowingAnyWindow()) _viewManager->UpdatePanelsForCurrentScene();
}

}  // namespace bw::Game
