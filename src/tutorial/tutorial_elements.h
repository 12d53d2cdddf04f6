// Components with which a template offers things to tutorials, without any code in its view.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "tutorial/tutorial_contracts.h"

namespace bw {
class SignalBus;
}

namespace bw::Game {

class TutorialWindowElement final : public Component, public ITutorialActiveTarget {
 public:
  explicit TutorialWindowElement(std::vector<Ref<Node>> objectsToHide = {})
      : _objectsToHide(std::move(objectsToHide)) {}

  void PresetForCapture() override;

 private:
  std::vector<Ref<Node>> _objectsToHide;
};

// On a view's root: knows its elements by name, and the root as "self". The first to take a name keeps it.
class TutorialWindowHub final : public Component, public ITutorialWindowTargetHub, public ITutorialWindowTarget {
 public:
  void RegisterTutorialElement(const std::string& elementName, TutorialWindowElement& element) override;
  Node* GetTutorialElement(const std::string& elementName) override;

 private:
  std::map<std::string, Ref<TutorialWindowElement>> _tutorialObjects;
};

// On a view's root: the whole view answers to every name.
class TutorialPanelElement final : public Component, public ITutorialWindowTarget {
 public:
  Node* GetTutorialElement(const std::string&) override { return &GetNode(); }
};

// Beside a button: a click completes the step that waits for `EventName`.
class TutorialButtonClickCompleteCondition final : public Component {
 public:
  explicit TutorialButtonClickCompleteCondition(std::string eventName) : EventName(std::move(eventName)) {}

  std::string EventName;

 private:
  void OnCreate() override;

  Inject<SignalBus> _signalBus;
};

}  // namespace bw::Game
