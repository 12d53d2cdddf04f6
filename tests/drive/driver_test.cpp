/*
 * Checks the test driver itself: its script commands, the taps, the way it quits and restarts, and
 * the bot that plays by a list of screens. The fixture starts a game with just a camera, and each
 * test adds the nodes, windows or handlers it needs under the stage's root. Failures matter as
 * much as successes here, because their messages are what the author of a failing journey has to
 * go by.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/bot.h"
#include "drive/script.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"

namespace bw::drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A game with nothing in it but a camera, for the tests to furnish.
class DriverTest : public testing::Test {
 protected:
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(game, in, out);
    return out.str();
  }

  Driver game{{.Program = {"68.0.0", [](Container&) { Stage::Root().AddChild("Camera").Add<Camera>(); }}}};
};

// Takes two seconds of game time, so a quit that did not wait for it would leave the value
// unsaved.
Task<> SaveSlowly(Scope&) {
  co_await Delay(2);
  Resolve<IPreferences>().SetInt("Saved", 1);
}

TEST_F(DriverTest, QuittingPausesFirstWaitsForTheSaveAndTheNextStartFindsItLater) {
  auto& lifecycle = Resolve<Lifecycle>();
  std::string notices;
  lifecycle.PauseChanged.Subscribe(Stage::Root(), [&] {
    notices += "pause ";
    lifecycle.FinishBeforeQuit(SaveSlowly(Stage::Root()));
  });
  lifecycle.Quitting.Subscribe(Stage::Root(), [&] { notices += "quit"; });
  const int64_t began = Resolve<IClock>().UnixSeconds();

  Run("clock 3600");
  // Restarting quits the running game first, which raises the pause and with it the save.
  game.Restart();

  EXPECT_EQ(notices, "pause quit");
  EXPECT_EQ(Resolve<IPreferences>().GetInt("Saved"), 1);
  // 3600 seconds from the script's clock command and 2 from the slow save.
  EXPECT_EQ(Resolve<IClock>().UnixSeconds() - began, 3602);
}

TEST_F(DriverTest, AFailedCommandTellsItsLineWhatIsOpenAndWhatWasLogged) {
  After(Stage::Root(), 1, [] {
    Stage::Root().AddChild("ShopWindow").AddChild("Row").AddChild("Close");
    Log::Info("Shop opened");
  });

  EXPECT_THAT(
      [&] { Run("until ShopWindow/Close  # comes\n\nuntil Camera/Close 2"); },
      ThrowsMessage<Failure>(AllOf(HasSubstr("Line 3"), HasSubstr("open: ShopWindow"), HasSubstr("Shop opened"))));
  // In turn: a time that is no number, a missing argument, an unknown command and a target that
  // does not exist.
  for (const char* line : {"wait soon", "wait", "dance 3", "tap Nothing"}) EXPECT_THROW(Run(line), Failure) << line;
}

TEST_F(DriverTest, ATapIsOneClickThroughTheHitTestAndFailsOnACoveredOrDisabledTarget) {
  Node& canvas = Stage::Root().AddChild("Canvas");
  canvas.Add<ui::Canvas>(*Camera::Main());
  canvas.Add<ui::EventSystem>();
  const ui::Builder screen(canvas);
  auto& play = screen.Box("Play").At(ui::TopLeft).Size(200).GetNode().Add<ui::Button>();
  int clicks = 0;
  play.Clicked.Subscribe(canvas, [&] { ++clicks; });

  // A box of 200 units takes up 100 pixels here, so the point 50 50 hits the button and 50 1150
  // misses it. Together with the tap by name that makes two clicks.
  EXPECT_THAT(Run("tap Play\ntap 50 50\ntap 50 1150\ntree"), HasSubstr("Play [0 0 100x100]"));
  EXPECT_EQ(clicks, 2);

  play.SetInteractable(false);
  EXPECT_THAT([&] { game.Tap("Play"); }, ThrowsMessage<Failure>(HasSubstr("disabled")));
  play.SetInteractable(true);
  // Added after Play, the new button lies on top of it and takes the hit.
  screen.Box("Shade").GetNode().Add<ui::Button>();
  EXPECT_THAT([&] { game.Tap("Play"); }, ThrowsMessage<Failure>(HasSubstr("covered by")));
  EXPECT_EQ(clicks, 2);

  canvas.Add<ui::CanvasGroup>().Alpha = 0;
  EXPECT_FALSE(game.IsVisible("Play"));
}

TEST_F(DriverTest, TheBotTakesTheMostUrgentScreenThatHasAMove) {
  for (const char* name : {"Board", "EndWindow", "Hint"}) Stage::Root().AddChild(name);
  // Two of the moves throw if they are ever called: the board's, because a window is open over it,
  // and that of a screen which is not on the stage. The hint is there but has no move, so it must
  // not hold the bot up.
  Bot bot(game, {{"Board", Urgency::Play, [](Bot&) -> bool { throw Failure("played under a window"); }},
                 {"EndWindow", Urgency::Window, [](Bot& self) { return ++self.Score.Runs > 0; }},
                 {"Hint", Urgency::Tutorial, [](Bot&) { return false; }},
                 {"Absent", Urgency::Overlay, [](Bot&) -> bool { throw Failure("acted unseen"); }}});

  EXPECT_EQ(bot.Play(3).Runs, 3);
}

TEST_F(DriverTest, TheBotGivesUpOnAStallOnGoingInCirclesAndOnALoggedError) {
  const auto playing = [&](std::function<bool(Bot&)> act) {
    // The move is captured by value, because the returned function is called after the parameter
    // is gone.
    return [this, act] { Bot(game, {{"Camera", Urgency::Play, act}}).Play(1); };
  };

  EXPECT_THAT(playing([](Bot&) { return false; }), ThrowsMessage<Failure>(HasSubstr("stalled")));
  // A move is made each time, but the count of runs never rises, so the bot has to stop by itself.
  EXPECT_THAT(playing([](Bot&) { return true; }), ThrowsMessage<Failure>(HasSubstr("circles")));
  Log::Error("No such card");
  // The same move as before, yet the logged error is what gets reported.
  EXPECT_THAT(playing([](Bot&) { return true; }), ThrowsMessage<Failure>(HasSubstr("error: No such card")));
}

}  // namespace
}  // namespace bw::drive
