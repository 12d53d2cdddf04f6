// The tutorial engine, on the real home screen, with tutorials written for each test.
#include <gmock/gmock.h>

#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/tutorial_steps.h"
#include "engine/events/signal_bus.h"
#include "engine/json/serialize.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "net/time/server_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/overlay/bubbles.h"
#include "tutorial/overlay/hand_presenter.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_elements.h"
#include "tutorial/tutorial_signals.h"
#include "ui/input/input_controller.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

using drive::TutorialStep;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::Window;

// Plays small JSON tutorials on the real home screen and checks how they start, move from step to
// step, end and hand the input back. Configure overwrites the shipped models in place, Play wraps
// a list of steps into a tutorial "t" and fires its start event, and Signal answers steps that
// wait for a custom event. Progress is read from TutorialStep, which gives the id and the step's
// index, as in "t_0", or nothing when no tutorial runs. The configuration has to be written before
// the start signal is fired, since that is when a tutorial is chosen.
class TutorialEngine : public JourneyTest {
 protected:
  TutorialEngine() : JourneyTest({.Tutorials = true}) { drive::ReachHome(game); }

  // Writes these over the shipped ones, which the controller holds already.
  static void Configure(const std::vector<std::string>& tutorials) {
    // The list holds pointers, and the objects behind them are assigned to, so whoever shares them
    // sees the new content. Slots left over become blank tutorials. Entries beyond the shipped
    // number would be dropped without a word.
    const auto& shipped = Resolve<Core::IConfigsController>().SystemModel().TutorialModel->Tutorials;
    for (size_t i = 0; i < shipped.size(); ++i) {
      *shipped[i] = i < tutorials.size() ? FromJson<TutorialModel>(tutorials[i]) : TutorialModel{};
    }
  }

  // The tutorial "t", started at once.
  static void Play(const std::string& steps, const std::string& more = {}) {
    // The extra fields are spliced in just before "steps", so text passed for them must end in a
    // comma.
    Configure({R"({"id": "t", "startConditions": [{"type": "custom", "eventName": "go"}], )" + more + R"("steps": [)" +
               steps + "]}"});
    Start("go");
  }

  static void Start(const std::string& name) { Resolve<SignalBus>().Fire(TutorialStartSignal{name}); }
  static void Signal(const std::string& name) { Resolve<SignalBus>().Fire(TutorialSignal{name}); }
  static bool InputIsOpen() { return Resolve<UI::IInputController>().GetInputEnabled(); }
  // Returned by reference, so a test can also set beforehand what counts as completed.
  static auto& Completed() { return Resolve<Core::IUserController>().User().CompletedTutorials; }
  static UI::ViewManager& Views() { return Resolve<UI::ViewManager>(); }
  static TutorialController& Controller() { return Resolve<TutorialController>(); }
};

TEST_F(TutorialEngine, TheFirstTutorialWhoseConditionsAllPassStarts) {
  const auto tutorial = [](const std::string& id, const std::string& tests) {
    return R"({"id": ")" + id + R"(", "steps": [{"completeCondition": {}}],
               "startConditions": [{"type": "custom", "eventName": "go", )" +
           tests + "}]}";
  };
  // Set before the start, as the conditions on completed tutorials are judged against it.
  Completed() = {"done"};
  // Everything before "first" has one reason not to start: "done" is completed already, "a" needs
  // another one completed, "b" needs "done" not to be, "c" spells the scene with a small letter,
  // and "d" to "f" fail their custom condition. "first" passes several conditions at once, and
  // "second" shows that order decides between two that could start.
  Configure({
      tutorial("done", R"("currentScene": "Meta")"),
      tutorial("a", R"("tutorialCompleted": "other")"),
      tutorial("b", R"("tutorialNotCompleted": "done")"),
      tutorial("c", R"("currentScene": "meta")"),
      tutorial("d", R"("customStartCondition": {"type": "OpenIconsController", "param": "Collection"})"),
      tutorial("e", R"("customStartCondition": {"type": "DailyQuestsController"})"),
      tutorial("f", R"("customStartCondition": {"type": "Nobody"})"),
      tutorial("first", R"("currentScene": "Meta", "tutorialCompleted": "done", "checkInternet": true,
                           "customStartCondition": {"type": "OpenIconsController", "param": "Upgrades"})"),
      tutorial("second", R"("currentScene": "Meta")"),
  });

  // The first letter's case is free but the rest is not: "go" is met by "Go" and not by "gO".
  Start("gO");
  EXPECT_EQ(TutorialStep(), "");
  Start("Go");
  EXPECT_EQ(TutorialStep(), "first_0");
  Start("go");
  Controller().StopTutorial();
  EXPECT_EQ(TutorialStep(), "") << "An event during a tutorial is lost";
  // The stopped tutorial isn't taken again, so the same event now reaches the next one that
  // passes.
  Start("go");
  EXPECT_EQ(TutorialStep(), "second_0");
}

TEST_F(TutorialEngine, EachStepWaitsForItsOwnEventAndActionsDoTheirWork) {
  // Eight steps, t_0 to t_7. The one with disableInput is ended by the "ActionComplete" event of
  // its own action, and the last by time alone.
  Play(R"({"completeCondition": {"type": "showWindow", "target": "upgradesWindow"},
           "action": {"type": "openWindow", "target": "upgradesWindow"}},
          {"completeCondition": {"type": "openWindow", "target": "UpgradesWindow"}},
          {"completeCondition": {"type": "closeWindow", "target": "UpgradesWindow"},
           "action": {"type": "closeWindow", "target": "UpgradesWindow", "delay": 0.5}},
          {"completeCondition": {"type": "fullCloseWindow", "target": "UpgradesWindow"}},
          {"completeCondition": {"type": "openPanel", "target": "PlayButton"}},
          {"completeCondition": {"type": "closePanel", "target": "PlayButton"},
           "action": {"type": "closePanel", "target": "PlayButton", "delay": 1}},
          {"completeCondition": {"type": "customEvent", "target": "ActionComplete"}, "stepDelay": 0.1,
           "action": {"type": "disableInput"}},
          {"completeCondition": {"type": "timeOut", "target": "1.5"}})");

  game.Until([] { return TutorialStep() == "t_7"; }, "the last step", 5);
  // The last step takes 1.5 seconds. After 1.4 the input is still shut by the step before, and at
  // 1.6 the tutorial has ended and opened it.
  game.Wait(1.4);
  EXPECT_FALSE(game.IsVisible("PlayButton"));
  EXPECT_FALSE(InputIsOpen());
  game.Wait(0.2);
  EXPECT_TRUE(InputIsOpen());
  EXPECT_THAT(Completed(), ElementsAre("t"));
}

TEST_F(TutorialEngine, StepsFollowAChangeOfScene) {
  Play(R"({"completeCondition": {"type": "startLoad"}},
          {"completeCondition": {"type": "hidingScene", "target": "any"}},
          {"completeCondition": {"type": "openScene", "target": "core"}},
          {"completeCondition": {"type": "openScene", "target": "meta"}})");
  game.Tap("PlayButton/Start");
  drive::ReachDice(game);
  // Index 3 means that loading, hiding and the opening of Core were each met in turn. The last
  // step waits for Meta, which this test doesn't return to.
  EXPECT_EQ(TutorialStep(), "t_3");
}

TEST_F(TutorialEngine, ActionsPutThePanelsAwayAndShowAnObjectForOneStep) {
  Play(R"({"completeCondition": {"type": "customEvent", "target": "next"}, "action": {"type": "hidePanels"}},
          {"completeCondition": {"type": "customEvent", "target": "next"},
           "action": {"type": "showGameObject", "target": "KnightPortrait", "param": "core"}},
          {"completeCondition": {}, "action": {"type": "setPanelsActive", "param": "true"}})");
  game.UntilGone("PlayButton", 1);
  Signal("next");
  game.Until("Exhibits/KnightPortrait", 1);
  // Both steps wait for the same name, and one signal moves on by one step, not two.
  Signal("next");
  game.Until("PlayButton", 1);
  // The portrait belonged to the step before and has to go with it, though nothing here hides it
  // by name.
  EXPECT_FALSE(game.IsVisible("KnightPortrait"));
}

TEST_F(TutorialEngine, OnlyTheHighlightedElementTakesTapsAndASoftStepIgnoresOneThatComesTooSoon) {
  Play(R"({"completeCondition": {}, "highlights": [{"type": "gui", "target": "MetaBottomPanel", "element": "Upgrades",
                                                    "shape": "rect", "bubbleLocaleId": "No term, this"}]})");
  // The same point is tapped twice. The first tap comes right after the start and is ignored, the
  // second after 1.5 seconds and ends the step, so it is the time that decides.
  game.TapAt({270, 600});
  game.Wait(1.5);
  EXPECT_EQ(TutorialStep(), "t_0");
  // A bubble's locale id without a term is shown as the text itself.
  EXPECT_EQ(game.TextOf("SmallBubble"), "No term, this");
  EXPECT_TRUE(game.CanTap("UpgradesTab"));
  EXPECT_FALSE(game.CanTap("PlayButton/Start"));

  game.TapAt({270, 600});
  game.Wait(0.5);
  EXPECT_THAT(Completed(), ElementsAre("t"));
  EXPECT_FALSE(game.IsVisible("SmallBubble"));
  EXPECT_TRUE(game.CanTap("PlayButton/Start"));
}

TEST_F(TutorialEngine, ATutorialThatCannotGoOnEndsAndGivesTheInputBack) {
  const auto pointingAt = [](const std::string& target) {
    // The step's event never comes, so nothing but the failed search or a mishap can end such a
    // tutorial.
    return R"({"completeCondition": {"type": "customEvent", "target": "never"},
               "highlights": [{"type": "gui", "searchTimeout": 1, "target": ")" +
           target + R"("}]})";
  };
  // Mishap runs while the tutorial is under way and does nothing by default. IsAnError tells a
  // broken configuration, which must be reported, from a target or connection that is just not
  // there.
  const struct {
    std::string Steps;
    std::function<void()> Mishap = [] {};
    bool IsAnError = false;
  } Cases[] = {
      {.Steps = ""},
      {.Steps = "{}", .IsAnError = true},
      {.Steps = R"({"completeCondition": {"type": "timeOut", "target": "1,5"}})", .IsAnError = true},
      {pointingAt("EquipWindow")},
      {pointingAt("Metabottompanel")},
      {R"({"completeCondition": {}, "stepDelay": 60})",
       [] { Resolve<Core::IServerController>().InternetStateChanged(false); }},
      {pointingAt("MetaBottomPanel"), [] { SetActive(Views().Get(UI::UiPanel::MetaBottomPanel), false); }},
  };
  for (const auto& [steps, mishap, isAnError] : Cases) {
    SCOPED_TRACE(steps);
    // Repeating lets the same "t" start in every round. The input is shut at the start, so finding
    // it open afterwards means that it was given back. The last flag is what makes the lost
    // connection end the tutorial.
    Play(steps, R"("isRepeating": true, "disableInputOnStart": true, "disableTutorialOnLostInternet": true,)");
    game.Wait(0.5);
    mishap();
    // With the half second before, this makes 1.5 seconds, past the search's limit of one.
    game.Wait(1);
    EXPECT_FALSE(TutorialController::IsTutorialActive());
    EXPECT_TRUE(InputIsOpen());
    // Has to agree both ways: an error that is missing fails as much as one too many. Taking them
    // also clears the list for the next round.
    EXPECT_EQ(!game.TakeErrors().empty(), isAnError);
  }
}

TEST_F(TutorialEngine, AnEmptyRepeatingWorldTutorialDoesNotFollowItself) {
  // Without steps it is over as soon as it starts, and being repeatable it could start again at
  // once through its "world" condition, without end.
  Configure(
      {R"({"id": "t", "isRepeating": true, "startConditions": [{"type": "world"}, {"type": 2, "eventName": "go"}]})"});
  Start("go");
  game.Step(3);
  EXPECT_FALSE(TutorialController::IsTutorialActive());
  // A repeating tutorial isn't entered among the completed ones.
  EXPECT_THAT(Completed(), IsEmpty());
}

TEST_F(TutorialEngine, NothingOfAFinishedStepOrTutorialReachesALaterOne) {
  Play(R"({"completeCondition": {"type": "customEvent", "target": "next"},
           "highlights": [{"type": "gui", "target": "EquipWindow", "searchTimeout": 1},
                          {"type": "gui", "target": "MetaBottomPanel", "delay": 1, "bubbleLocaleId": "Late"}]},
          {"completeCondition": {"type": "timeOut", "target": "3"}})",
       R"("isRepeating": true,)");
  game.Wait(0.5);
  // Sent at 0.5 seconds, before the search gives up and the delayed highlight is due, both at one
  // second. The two seconds that follow give them time to do harm if they were still alive.
  Signal("next");
  game.Wait(2);
  // Had the first step's failed search still counted, it would have ended the tutorial, and there
  // would be no step here.
  EXPECT_EQ(TutorialStep(), "t_1");
  EXPECT_FALSE(game.IsVisible("SmallBubble"));
  EXPECT_FALSE(game.IsVisible("Hole"));

  Controller().StopTutorial();
  Play(R"({"completeCondition": {"type": "customEvent", "target": "other"}})");
  Signal("next");
  // The stopped tutorial's time-out of three seconds had run for two, so it would fall into this
  // wait if it had survived.
  game.Wait(2);
  EXPECT_EQ(TutorialStep(), "t_0");
}

TEST_F(TutorialEngine, InputHeldForAWindowsTutorialIsReleasedWhenThatDoesNotStart) {
  Configure({R"({"id": "t", "startConditions": [{"type": "ui", "id": "UpgradesWindow"}],
                 "steps": [{"completeCondition": {}, "highlights": [{"type": "gui", "target": "camera"}]}]})"});
  Controller().SetTutorialLocked(true);
  Views().Show(Window::UpgradesWindow);
  // Shut at once although the lock keeps the tutorial from starting. Without the release checked
  // below, the player would be left with a dead screen.
  EXPECT_FALSE(InputIsOpen());
  game.Wait(1);
  EXPECT_TRUE(InputIsOpen());

  Controller().SetTutorialLocked(false);
  EXPECT_EQ(TutorialStep(), "") << "Only a panel's tutorial outlasts the lock";
}

TEST_F(TutorialEngine, APanelsTutorialWaitsOutTheLock) {
  Configure({R"({"id": "t", "startConditions": [{"type": "uiPanel", "id": "playButton"}],
                 "steps": [{"completeCondition": {}}]})"});
  Controller().SetTutorialLocked(true);
  Views().Show(UI::UiPanel::PlayButton);
  EXPECT_EQ(TutorialStep(), "");
  // The tutorial starts within this call: no step of the game lies between it and the check.
  Controller().SetTutorialLocked(false);
  EXPECT_EQ(TutorialStep(), "t_0");
}

TEST_F(TutorialEngine, TwoHandsDragFromTheLaterToTheEarlierAndAHubOffersElementsWithoutCode) {
  Node& panel = Views().Get(UI::UiPanel::PlayButton)->GetNode();
  Node& start = *game.Find("PlayButton/Start");
  // Gives the button a name that the highlight's "element" can find through the hub on its panel.
  panel.Add<TutorialWindowHub>().RegisterTutorialElement("start", start.Add<TutorialWindowElement>());
  Play(R"({"completeCondition": {}, "highlights": [
             {"type": "gui", "target": "PlayButton", "element": "start", "hand": {}},
             {"type": "gui", "target": "MetaBottomPanel", "element": "Upgrades", "hand": {}}]})");

  // Held by reference, as the hand isn't there yet and the wait has to see it appear.
  const auto& hand = Controller().TutorialViewController->Hand();
  game.Until([&] { return static_cast<bool>(hand); }, "the hand");
  // A round takes about 1.3 seconds. At 0.2 the hand is at the second highlight, at 1.1 at the
  // first, and at 1.5 back at the second, so the drag runs against the order of the list and
  // repeats.
  for (int cycle = 0; cycle < 2; ++cycle) {
    game.Wait(0.2);
    EXPECT_LT(Distance(hand->PointedAt(), game.Find("UpgradesTab")->Position()), 1);
    game.Wait(0.9);
    EXPECT_LT(Distance(hand->PointedAt(), start.Position()), 1);
    game.Wait(0.2);
  }
}

TEST_F(TutorialEngine, TheArrowAfterATutorialComesLateAndGoesAtTheFirstTouch) {
  Play(R"({"completeCondition": {"type": "timeOut", "target": "0.1"}})",
       R"("afterTutorialPointer": {"target": "MetaBottomPanel", "element": "Home", "delay": 1, "pointer": {}},)");
  // The tutorial ends at 0.1 and its arrow is due a second later, at 1.1. The tap at 0.5 comes
  // before the arrow and must not use up the touch that dismisses it.
  game.Wait(0.5);
  game.TapAt({5, 600});
  EXPECT_FALSE(game.IsVisible("ArrowContainer/Arrow"));
  game.Until("ArrowContainer/Arrow", 1);
  game.TapAt({5, 600});
  game.UntilGone("ArrowContainer", 0.3);
}

TEST_F(TutorialEngine, ABubbleWithACharacterShowsThePortraitAndTakesItsRim) {
  // Made straight from its template, without a tutorial, so the test itself shows and hides it.
  auto& bubble =
      Resolve<TemplateRegistry>().Get("BubbleWithCharacter").Instantiate<BubblePresenter>(Views().Canvas().GetNode());
  bubble.ShowBubble({.localeIdOrText = "Onwards!", .personage = "cell_boss_title", .portrait = "KnightPortrait"});
  game.Wait(1);
  EXPECT_EQ(game.TextOf("BubbleWithCharacter/Text"), "Onwards!");
  EXPECT_TRUE(game.IsVisible("Portrait/Knight"));
  // After a second the rim is filled all the way round.
  EXPECT_EQ(game.Find("BubbleWithCharacter/Rim")->Get<ui::Image>().FillAmount, 1);

  const Task<> hide = bubble.HideBubble();
  // Hiding needs the game to be stepped. Eight steps must be enough to finish the task and take
  // the bubble off the screen.
  game.Step(8);
  EXPECT_TRUE(hide.Done());
  EXPECT_FALSE(game.IsVisible("BubbleWithCharacter"));
}

}  // namespace
}  // namespace bw::Game
