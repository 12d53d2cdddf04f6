// That every tutorial names only what exists, can end, and can be read while it holds the input.
#include "check/content.h"
#include "economy/shop/shop_records.h"
#include "engine/core/strings.h"
#include "shell/scenes/scene.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/holes.h"
#include "ui/views/view_manager.h"

namespace bw::check {
namespace {

using namespace Game;
using Core::Scene;
using UI::UiPanel;
using UI::Window;
using ConditionType = CompleteCondition::ConditionType;
using ActionType = TutorialStepAction::ActionType;

// The fold tries each type of Ids in turn and stops at the first that knows the name, so
// ExpectView<Window, UiPanel, Scene> accepts a name of any of the three.
template <class... Ids>
void ExpectView(Content& content, const std::string& where, const std::string& name) {
  content.Expect((UI::ViewManager::TryConvertJsonToUiElementName<Ids>(name).has_value() || ...), where,
                 Format("\"{0}\" is no view of the right kind", name));
}

void CheckStart(Content& content, const TutorialModel& tutorial, const Ptr<StartCondition>& condition,
                const std::set<std::string>& ids) {
  const std::string where = "tutorials: " + tutorial.id;
  // An empty id means that the condition does not depend on another tutorial.
  for (const std::string& other : {condition->tutorialCompleted, condition->tutorialNotCompleted}) {
    if (!other.empty()) content.ExpectId(where, other, ids, "tutorial");
  }
  // A scene that does not parse becomes NONE, whose name differs from the text, so it fails.
  // Turning the value back into its name also refuses a spelling that the parser might accept but
  // the enum does not use.
  if (const std::string& scene = condition->currentScene; !scene.empty()) {
    content.Expect(EnumName(ParseEnum<Scene>(scene).value_or(Scene::NONE)) == scene, where, "its scene is misspelt");
  }
  if (const auto window = condition.As<UiStartCondition>()) ExpectView<Window>(content, where, window->id);
  if (const auto panel = condition.As<UiPanelStartCondition>()) ExpectView<UiPanel>(content, where, panel->id);
  // Of the tutorials that start on this condition, a repeating one passes only if it is also held
  // to one run in a game session.
  if (condition.As<WorldStartCondition>()) {
    content.Expect(!tutorial.isRepeating || tutorial.oneInGameSession, where, "it would start again for ever");
  }
}

// What the target means depends on the type: a signal, a time written as text, or the name of a
// view. The caller must have made sure that completeCondition is not null.
void CheckCompletion(Content& content, const std::string& where, const Step& step) {
  const std::string& target = step.completeCondition->target;
  switch (step.completeCondition->type) {
    case ConditionType::soft: content.Expect(step.showTapToContinue, where, "nothing asks for its tap"); break;
    case ConditionType::customEvent: content.Expect(!target.empty(), where, "it names no signal"); break;
    // The target is text read as a number: "2.5" passes, while "0" and "-1" fail.
    case ConditionType::timeOut: content.Expect(ParseNumber<float>(target) > 0.f, where, "it has no time"); break;
    case ConditionType::showWindow:
    case ConditionType::openWindow:
    case ConditionType::closeWindow:
    case ConditionType::fullCloseWindow: ExpectView<Window>(content, where, target); break;
    case ConditionType::openPanel:
    case ConditionType::closePanel: ExpectView<UiPanel>(content, where, target); break;
    case ConditionType::hidingScene:
    case ConditionType::openScene:
      // The word "any", in upper or lower case, stands in place of a scene's name and is not
      // looked up.
      if (!EqualsIgnoreCase(target, "any")) ExpectView<Scene>(content, where, target);
      break;
    case ConditionType::startLoad: break;
  }
}

void CheckAction(Content& content, const std::string& where, const TutorialStepAction& action) {
  switch (action.type) {
    case ActionType::closeWindow:
    case ActionType::openWindow: ExpectView<Window>(content, where, action.target); break;
    case ActionType::closePanel: ExpectView<UiPanel>(content, where, action.target); break;
    case ActionType::customAction: ExpectView<Window, UiPanel, Scene>(content, where, action.target); break;
    case ActionType::showGameObject: content.ExpectTemplate(where, action.target); break;
    // The target of every other type of action passes unread, so a new type whose target names
    // something needs a case of its own.
    default: break;
  }
}

void CheckHighlight(Content& content, const std::string& where, const Ptr<StepHighlight>& highlight) {
  if (!highlight->bubbleLocaleId.empty()) content.ExpectTerm(where, highlight->bubbleLocaleId);
  const int mask = highlight->softMaskIndex;
  // The upper bound is left out: the last mask allowed is Sizes - 1. The lower one,
  // SoftMaskByHoleSize, is itself a valid choice.
  content.Expect(mask >= StepHighlight::SoftMaskByHoleSize && mask < TutorialSoftMask::Sizes, where,
                 "there is no such soft mask");

  const auto gui = highlight.As<GuiHighlight>();
  // Highlights of other kinds, and those aimed at "camera", name no view, so neither the lookup
  // nor the timeout applies to them. Unlike "any" above, "camera" must match letter for letter.
  if (!gui || gui->target == "camera") return;
  ExpectView<Window, UiPanel, Scene>(content, where, gui->target);
  content.Expect(gui->searchTimeout > 0, where, "it could wait for its target for ever");
}

void CheckTutorials(Content& content) {
  const auto& tutorials = content.Config.TutorialModel->Tutorials;
  // All ids are gathered before any tutorial is looked into, since a start condition may name one
  // that stands later in the list.
  const auto ids = content.ExpectUnique("tutorials", tutorials, &TutorialModel::id);
  content.ExpectId("shop: FirstChestTutorial", content.Config.ShopModel->FirstChestTutorial, ids, "tutorial");
  // The tab bar and the item panel ask whether these are completed.
  for (const std::string id : {"metaShopTutorial", "metaEquipTutorial"})
    content.ExpectId("tutorials", id, ids, "tutorial");

  for (const auto& tutorial : tutorials) {
    const std::string name = "tutorials: " + tutorial->id;
    content.Expect(!tutorial->startConditions.empty() && !tutorial->steps.empty(), name, "it needs a start and steps");
    for (const auto& condition : tutorial->startConditions) CheckStart(content, *tutorial, condition, ids);
    if (const auto& arrow = tutorial->afterTutorialPointer) {
      ExpectView<Window, UiPanel, Scene>(content, name, arrow->target);
      content.Expect(arrow->pointer != nullptr, name, "its last arrow has no pointer");
    }

    for (size_t index = 0; index < tutorial->steps.size(); ++index) {
      const Step& step = *tutorial->steps[index];
      const std::string where = Format("{0}.steps[{1}]", name, index);
      // Expect returns whether the condition held, which keeps CheckCompletion from reading
      // through a null pointer. The action and the highlights of such a step are still checked.
      if (content.Expect(step.completeCondition != nullptr, where, "nothing ends it"))
        CheckCompletion(content, where, step);
      if (step.action) CheckAction(content, where, *step.action);
      for (const auto& highlight : step.highlights) CheckHighlight(content, where, highlight);
    }
  }
}

const Rows<Rule> TutorialRules{{"tutorials", CheckTutorials}};

}  // namespace
}  // namespace bw::check
