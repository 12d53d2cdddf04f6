// What floats over a run's screens, wherever the run puts it, judged as the player sees it by the gallery's judge of
// what floats, from what the screen shows.
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "drive/board_steps.h"
#include "drive/staged_fight.h"
#include "engine/core/enum.h"
#include "engine/ui/canvas.h"
#include "gallery/floating_judge.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "shell/popups/popup_controller.h"
#include "state/player/user_controller.h"
#include "support/journey_test.h"
#include "ui/views/view_manager.h"

namespace bw {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Shape {
  int Width, Height;
  std::string Language = "English";
};
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.Width << " x " << shape.Height << " in " << shape.Language;
}

class RunFloating : public JourneyTest, public testing::WithParamInterface<Shape> {
 protected:
  RunFloating()
      : JourneyTest({.Width = GetParam().Width, .Height = GetParam().Height, .Language = GetParam().Language}) {
    drive::ReachDice(game);
  }
};

// The notice in every language: Japanese, whose words are marked, breaks within a word that is wider than the room
// beside the board's cells.
class RunNotice : public RunFloating {};

// Every elixir in either slot, as a tap on the slot shows its tip: the tip stood over the hero's cell and the next,
// which are controls of the board as much as a button is.
TEST_P(RunFloating, AnElixirsTipInEitherSlotHidesNoCell) {
  const std::vector<Game::ElixirType> elixirs = EnumValues<Game::ElixirType>();
  auto& controller = Resolve<Game::IElixirsController>();
  for (size_t first = 0; first < elixirs.size(); ++first) {
    controller.ResetElixirs();
    for (const Game::ElixirType type : {elixirs[first], elixirs[(first + 1) % elixirs.size()]})
      controller.ActivateElixir(type, "elsewhere");
    for (const char* slot : {"Elixir1", "Elixir2"}) {
      SCOPED_TRACE(std::string(slot) + " with " + std::string(EnumName(elixirs[first])) + " first");
      game.Tap(slot);
      game.Wait(0.3);
      EXPECT_THAT(gallery::FloatingFaults(ui::DrawnScreenArea(*game.Find(slot))), Each(Not(HasSubstr("/Cells/"))));
    }
  }
}

// The full-disk notice, told again as a save fails anew, over the screens that a run shows: the board, the pause, and a
// fight. It speaks of nothing there, and stood mid-screen over the board's cells. (Over a choice it still lies over the
// figures on the stage, and over a mini-game's wheel, which fills the screen, over the wheel.)
TEST_P(RunNotice, TheFullDiskNoticeOverTheScreensOfARunHidesNothing) {
  std::optional<drive::StagedFight> fight;
  const std::vector<std::pair<std::string, std::function<void()>>> screens{
      {"the board", [] {}},
      {"the pause", [] { Resolve<UI::ViewManager>().Show(UI::UiPanel::CorePausePanel); }},
      {"a fight", [&] { fight.emplace(game).Begin({.ViewType = "old_millhelm"}); }},
  };
  auto& disk = Resolve<Core::IUserController>().DiskFull;
  for (const auto& [screen, reach] : screens) {
    SCOPED_TRACE(screen);
    if (screen != "the board") {
      drive::ReachDice(game);
      reach();
      game.Wait(1);
    }
    disk.Set(false);
    disk.Set(true);
    game.Until("TextPopup", 2);
    game.Wait(0.6);
    EXPECT_THAT(gallery::FloatingFaults(std::nullopt), IsEmpty());
    game.UntilGone("TextPopup", 5);
  }
}

// A notice about nothing so long that no width of it finds clear room on the board: it may hide the scenery and the
// board's words, but never a cell, which a tap on it would not reach.
TEST_P(RunNotice, ANoticeWithNoClearRoomStillHidesNoCell) {
  std::string words;
  for (int i = 0; i < 2; ++i) words += "Progress is not being saved until you free some space. ";
  Resolve<Core::PopupController>().ShowTextPopup(words);
  game.Until("TextPopup", 2);
  game.Wait(0.6);
  EXPECT_THAT(gallery::FloatingFaults(std::nullopt), Each(Not(HasSubstr("/Cells/"))));
}

INSTANTIATE_TEST_SUITE_P(Phones, RunNotice,
                         testing::Values(Shape{480, 854}, Shape{540, 960, "Spanish"}, Shape{540, 1200},
                                         Shape{600, 1300, "Portuguese"}, Shape{720, 1280}, Shape{1000, 1100, "Spanish"},
                                         Shape{480, 854, "Japanese"}, Shape{540, 1200, "Japanese"},
                                         Shape{720, 1280, "Japanese"}));

INSTANTIATE_TEST_SUITE_P(Phones, RunFloating,
                         testing::Values(Shape{480, 854}, Shape{540, 960}, Shape{540, 1200, "Japanese"},
                                         Shape{600, 1300, "Spanish"}, Shape{720, 1280, "Portuguese"},
                                         Shape{1000, 1100}));

}  // namespace
}  // namespace bw
