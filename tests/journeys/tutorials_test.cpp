// The shipped tutorials, as a new player meets them.
#include <gmock/gmock.h>

#include "drive/board_steps.h"
#include "drive/bot.h"
#include "drive/tutorial_steps.h"
#include "engine/events/signal_bus.h"
#include "engine/platform/screen.h"
#include "progression/equipment/equip_data.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "tutorial/model/tutorial_model.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_signals.h"
#include "ui/input/input_controller.h"

namespace bw::Game {
namespace {

using drive::TutorialStep;

class Tutorials : public JourneyTest {
 protected:
  Tutorials() : JourneyTest({.Tutorials = true}) {}

  static Core::UserData& User() { return Resolve<Core::IUserController>().User(); }
  static bool IsCompleted(const std::string& id) { return std::ranges::count(User().CompletedTutorials, id) > 0; }

  // Lets the bot play until the last tutorial is over, and calls `atNewStep` in each step that it comes to first.
  void PlayThrough(const std::function<void()>& atNewStep) {
    std::set<std::string> seen{""};
    const auto hasNews = [&] { return !seen.contains(TutorialStep()); };
    drive::Bot bot(game);
    game.Until("Tutorial");
    game.Until(
        [&] {
          if (!hasNews()) bot.MakeMove();
          for (int frame = 0; frame < 15 && !hasNews(); ++frame) game.Step();
          if (seen.insert(TutorialStep()).second) atNewStep();
          return IsCompleted("metaEquipTutorial");
        },
        "the last tutorial", 3000);
  }
};

TEST_F(Tutorials, ANewPlayerIsLedThroughEveryStepWhateverElseHeTaps) {
  game.Until("Tutorial");
  std::set<std::string> shown;
  Scope scope;
  Resolve<TutorialController>().TutorialStart.Subscribe(scope, [&] { shown.insert(TutorialStep()); });
  Resolve<TutorialController>().TutorialComplete.Subscribe(scope,
                                                           [] { EXPECT_EQ(TutorialStep(), "") << "It broke off"; });

  PlayThrough([&] {
    // The top bar, and the tab at the far right.
    for (const Vec2 stray : {Vec2{0.08f, 0.04f}, Vec2{0.5f, 0.04f}, Vec2{0.92f, 0.04f}, Vec2{0.92f, 0.97f}}) {
      if (!Resolve<UI::IInputController>().GetInputEnabled()) game.TapAt(Screen::Size() * stray);
    }
  });

  for (const auto& tutorial : Resolve<Core::IConfigsController>().SystemModel().TutorialModel->Tutorials) {
    EXPECT_TRUE(IsCompleted(tutorial->id)) << tutorial->id;
    EXPECT_THAT(shown, testing::Contains(Format("{0}_{1}", tutorial->id, tutorial->steps.size() - 1)));
  }
}

TEST_F(Tutorials, ARestartAtAnyStepLeavesAGameThatCanBePlayedOn) {
  PlayThrough([&] {
    game.Wait(0.5);
    game.Restart();
    game.Until("Tutorial");
  });
  EXPECT_EQ(drive::Bot(game).Play(1).Runs, 1);
}

TEST_F(Tutorials, OneThatWaitsForACellEndsWhenTheRunIsLeft) {
  game.Until("Tutorial");
  drive::ReachTutorialStep(game, "coreStatsTutorial_1");
  drive::ReachDice(game);
  Resolve<SignalBus>().Fire(TutorialStartSignal{"cell_heal"});
  game.Wait(1);
  ASSERT_EQ(TutorialStep(), "coreChoiceTutorial_0");

  Resolve<Core::ISceneFlowManager>().SwitchSceneAsync(Core::Scene::Meta);
  game.Until("OpenIconWindow");
}

TEST_F(Tutorials, TheShopsLessonGivesTheFirstWeaponAlsoToOneWhoWalksInByHimself) {
  // He was told of the shop, and quit before its lesson began.
  drive::ComeHomeToOpen(game, {});
  game.Tap("ShopTab");
  drive::ReachTutorialStep(game, "metaEquipTutorial_0");

  const auto& items = User().GameData->EquipsData->GetEquips();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back()->Id, "wick_blade");
}

}  // namespace
}  // namespace bw::Game
