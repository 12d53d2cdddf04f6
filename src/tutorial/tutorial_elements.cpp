/*
 * Hides the nodes a template lists before a capture, finds a view's nodes by their registered
 * names, and fires a named TutorialSignal on a button's click.
 */
#include "tutorial/tutorial_elements.h"

#include "engine/events/signal_bus.h"
#include "engine/ui/button.h"
#include "tutorial/tutorial_signals.h"

namespace bw::Game {

void TutorialWindowElement::PresetForCapture() {
  for (const Ref<Node>& node : _objectsToHide) node->SetActive(false);
}

void TutorialWindowHub::RegisterTutorialElement(const std::string& elementName, TutorialWindowElement& element) {
  _tutorialObjects.emplace(elementName, element);
}

Node* TutorialWindowHub::GetTutorialElement(const std::string& elementName) {
  const auto found = _tutorialObjects.find(elementName);
  // A registered name whose reference is empty gives null at once; "self" falls back to the root
  // only when nothing registered that name.
  if (found != _tutorialObjects.end()) return found->second ? &found->second->GetNode() : nullptr;
  return elementName == "self" ? &GetNode() : nullptr;
}

void TutorialButtonClickCompleteCondition::OnCreate() {
  GetNode().Get<ui::Button>().Clicked.Subscribe(*this, [this] { _signalBus->Fire(TutorialSignal{EventName}); });
}

}  // namespace bw::Game
