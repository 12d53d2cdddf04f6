// The file "tutorials". Tutorials exist only as this data; no code names one. Times are in seconds.
#pragma once

#include "tutorial/model/start_condition.h"
#include "tutorial/model/step_highlight.h"

namespace bw::Game {

// What ends a step.
struct CompleteCondition {
  BW_NESTED_ENUM(ConditionType, soft, openWindow, closeWindow, customEvent, closePanel, openPanel, timeOut, showWindow,
                 startLoad, hidingScene, openScene, fullCloseWindow);

  ConditionType type = ConditionType::soft;
  // By the type: the name of a window, panel, scene or signal, or the time.
  std::string target;
  BW_RECORD(type, target);
};

// What is done when a step is shown.
struct TutorialStepAction {
  BW_NESTED_ENUM(ActionType, closeWindow, openWindow, customAction, disableInput, enableInput, hidePanels,
                 setPanelsActive, closePanel, showGameObject);

  ActionType type = ActionType::closeWindow;
  std::string target, param;
  float delay = 0;
  BW_RECORD(type, target, param, delay);
};

struct Step {
  Ptr<CompleteCondition> completeCondition;
  Ptr<TutorialStepAction> action;
  std::vector<Ptr<StepHighlight>> highlights;
  bool showTapToContinue = false;
  float stepDelay = 0, animDelay = 0.3f;
  BW_RECORD(completeCondition, action, With<TutorialStepsConvertor>("highlights", highlights), showTapToContinue,
            stepDelay, animDelay);
};

// An arrow that stays after a tutorial has succeeded.
struct AfterTutorialPointerConfig {
  Ptr<PointerConfig> pointer;
  std::string target, element;
  float delay = 0;
  BW_RECORD(pointer, target, element, delay);
};

struct TutorialModel {
  std::string id;
  // A repeating tutorial is never recorded as completed, but may be held to once a session.
  bool isRepeating = false, oneInGameSession = false;
  std::vector<Ptr<Step>> steps;
  // Any one of them will do.
  std::vector<Ptr<StartCondition>> startConditions;
  bool disablePanelsBeforeTutorial = false;
  // Despite its name: panels are allowed again when the tutorial ends.
  bool enablePanelsBeforeTutorial = false;
  bool disableInputOnStart = false, disableTutorialOnLostInternet = false;
  Ptr<AfterTutorialPointerConfig> afterTutorialPointer;
  bool sendAdditionalStatisticEventsOnEnd = false;
  BW_RECORD(id, isRepeating, steps, With<TutorialStartConditionConverter>("startConditions", startConditions),
            disablePanelsBeforeTutorial, enablePanelsBeforeTutorial, oneInGameSession, disableInputOnStart,
            disableTutorialOnLostInternet, afterTutorialPointer, sendAdditionalStatisticEventsOnEnd);
};

struct TutorialsModel {
  // Of several that could start, the first does.
  std::vector<Ptr<TutorialModel>> Tutorials;
  BW_RECORD(Tutorials);
};

}  // namespace bw::Game
