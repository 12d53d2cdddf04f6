// Decides when a configured tutorial starts, leads the player through its steps, and records its end. One runs at a
// time. However it ends, it counts as completed and gives the input back.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "shell/logging/logger.h"
#include "shell/popups/action_service.h"
#include "shell/startup/base_controller.h"
#include "ui/views/view_ids.h"

namespace bw {
class SignalBus;
struct Prefab;
}  // namespace bw

namespace bw::Core {
class IAppsFlyerController;
class IConfigsController;
class IExpansionController;
class IFacebookController;
class IResourceManager;
class IServerController;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::UI {
class IInputController;
class ISoundManager;
}  // namespace bw::UI

namespace bw::Game {

class TutorialGUIHelper;
class TutorialViewController;
struct AfterTutorialPointerConfig;
struct CompleteCondition;
struct CustomStartCondition;
struct GeometryHighlight;
struct GuiHighlight;
struct StartCondition;
struct Step;
struct StepHighlight;
struct TutorialModel;
struct TutorialStepAction;

// The preference that switches all tutorials off, unless it is 1.
inline constexpr const char* TutorialEnabledKey = "TutorialEnabled";

class TutorialController final : public Core::BaseController, public Core::IActionBlocker, public IDisposable {
 public:
  TutorialController();

  void OnInit() override;
  void Dispose() override;

  static bool IsTutorialActive() { return CurrentTutorial() != nullptr; }
  static const Ptr<TutorialModel>& CurrentTutorial() { return _currentTutorial; }
  // Null between the last step and the end.
  Ptr<Step> CurrentStep() const;
  bool BlocksActions() const override { return IsTutorialActive(); }

  // While locked, the first tutorial that would start is put by. Only one that waits for a panel which is still up
  // starts on unlocking.
  void SetTutorialLocked(bool locked);
  void StopTutorial() { DeActivate(false); }

  void EnableInput() { SetInputActive(true, true); }
  // With `checkTutorialActive`, the wish takes effect only while a tutorial runs.
  void SetInputActive(bool active, bool checkTutorialActive);
  void UpdateInputState();

  void ShowGameObjectInTutorial(const Prefab& prefab);

  // How all names are compared: exactly, but for the case of the first letter.
  static bool CompareString(std::string_view left, std::string_view right);

  bool TutorialEnabled;
  // At every step, and first thing at the end.
  Event<> TutorialStart, TutorialComplete;
  Ref<Game::TutorialViewController> TutorialViewController;

 private:
  // Starting and ending: tutorial_controller.cpp
  void ListenForStarts();
  void PreShowWindow(UI::Window window);
  void WindowChanged(UI::Window window, bool closed);
  void PanelChanged(UI::UiPanel panel, bool closed);
  void CheckTutorials(const Ptr<TutorialModel>& except = nullptr);
  // The first that has a condition of this kind which passes both `additionalCheck` and its own tests.
  template <class Condition>
  Ptr<TutorialModel> FindTutorial(std::function<bool(const Condition&)> additionalCheck,
                                  const Ptr<TutorialModel>& except = nullptr) const;
  bool CheckCondition(const StartCondition& condition) const;
  bool IsInScene(const std::string& sceneName) const;
  bool IsCompleted(const std::string& id) const;
  void TryStartTutorial(const Ptr<TutorialModel>& tutorial);
  void StartTutorial(const Ptr<TutorialModel>& tutorial);
  void DeActivate(bool success);
  void RecordEnd(const Ptr<TutorialModel>& tutorial);
  void RestorePanels(const TutorialModel& tutorial, bool success);

  // The steps: tutorial_steps.cpp
  Task<> ShowNextStep(Scope& showing);
  Task<> ShowStep(Scope& showing, Ptr<Step> step);
  void CompleteStep();
  void AwaitCompletion(const CompleteCondition& condition);
  void Activate(bool disableInput);
  Task<> RunAction(Scope& showing, Ptr<TutorialStepAction> action);
  void TrySetSoftCallback();
  void OnSoftTap();
  Task<> ShowHighlight(Scope& showing, Ptr<StepHighlight> highlight, int additionalDelay);
  Task<> ShowGuiHighlight(Scope& showing, Ptr<GuiHighlight> highlight);
  void ShowGeometryHighlight(const Ptr<GeometryHighlight>& highlight);
  Task<> ShowBubble(Scope& showing, Ptr<StepHighlight> highlight, Vec2 position);
  Task<> AddAfterTutorialArrow(Ptr<AfterTutorialPointerConfig> config);
  void ReportStep(const char* action);

  Inject<UI::IViewManager> _viewManager;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<Core::IConfigsController> _configsController;
  Inject<Core::IServerController> _serverController;
  Inject<Core::IUserController> _userController;
  Inject<UI::IInputController> _inputController;
  Inject<Core::StatisticActionsController> _statistics;
  Inject<TutorialGUIHelper> _guiHelper;
  Inject<Core::IAppsFlyerController> _appsFlyerController;
  Inject<Core::IFacebookController> _facebookController;
  Inject<UI::ISoundManager> _soundManager;
  Inject<Core::IExpansionController> _expansionController;
  Inject<SignalBus> _signalBus;
  Core::TypedLogger<TutorialController> _logger;

  static inline Ptr<TutorialModel> _currentTutorial;
  Ptr<TutorialModel> _queriedTutorial;
  // Those that can still start, in the order of the configuration.
  std::vector<Ptr<TutorialModel>> _liveTutorials;

  // Owns every wait and subscription of the step being shown, so that nothing of it can reach a later one.
  Scope _showing{GetScope()};
  size_t _currentStepIndex = 0;
  bool _activated = false;
  bool _startLocked = false;
  bool _checkSoftTutor = false;
  bool _inputMustBeActive = true;
  // Bubbles of the step being shown that wait for their moment.
  int _wordsToCome = 0;
  // Input is held already for the tutorial that this window is about to start.
  std::optional<UI::Window> _readyToShowNextTutorial;
};

}  // namespace bw::Game
