// The passing notices, where a player meets them: one about a thing stands beside it, and one about nothing stands
// wholly on the screen and over a lesson's dimming.
#include <gmock/gmock.h>

#include <cmath>

#include "drive/board_steps.h"
#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "home_ui/collection/collection_views.h"
#include "shell/popups/popup_controller.h"
#include "shell/scenes/scene_flow.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "support/full_disk.h"
#include "tutorial/overlay/bubbles.h"
#include "tutorial/overlay/tutorial_view_controller.h"
#include "ui/kit/floating.h"

namespace bw {
namespace {

using drive::Driver;

Rect ScreenRect() { return Rect::FromCorners({}, Screen::Size()); }

bool Holds(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

// The notice as it stands once it has grown in.
Rect NoticeOf(Driver& game) {
  game.Until("TextPopup", 2);
  game.Wait(0.6);
  const Node* notice = game.Find("TextPopup");
  if (!notice) game.Fail("The notice went too soon");
  return *ui::DrawnScreenArea(*notice);
}

// How far apart two areas stand, edge to edge; none where they meet.
float Gap(Rect a, Rect b) {
  const float across = std::max({0.f, a.x - b.Max().x, b.x - a.Max().x});
  const float along = std::max({0.f, a.y - b.Max().y, b.y - a.Max().y});
  return std::hypot(across, along);
}

// Wholly on the screen, clear of what it speaks of, and near enough to it to be read as speaking of it.
void ExpectBeside(Rect notice, Rect about) {
  EXPECT_TRUE(Holds(ScreenRect(), notice)) << "it leaves the screen";
  EXPECT_FALSE(drive::Meet(notice, about)) << "it hides what it speaks of";
  EXPECT_LE(Gap(notice, about), ScreenRect().height / 10) << "it stands away from what it speaks of";
}

Rect AreaOf(const Driver& game, std::string_view name) {
  const Node* node = game.Find(name);
  if (!node) game.Fail(std::string("No ") + std::string(name));
  return *ui::DrawnScreenArea(*node);
}

// The sorting layer and order that a node is drawn at: those of the nearest canvas on or above it.
std::pair<SortingLayer, int> DrawnAt(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* canvas = above->TryGet<ui::Canvas>(); canvas && canvas->Enabled())
      return {canvas->SortingLayer, canvas->SortingOrder};
  }
  return {SortingLayer::Default, 0};
}

// The lesson's words, once they have begun to come up; none before.
const Game::BubblePresenterWithoutCharacter* WordsUp() {
  const auto* bubble = Stage::Root().FindInChildren<Game::BubblePresenterWithoutCharacter>(Node::Search::ActiveOnly);
  return bubble && bubble->BubbleShown() ? bubble : nullptr;
}

struct Shape {
  int Width, Height;
  std::string Language = "English";
};

std::string NameOf(const Shape& shape) {
  return shape.Language + " at " + std::to_string(shape.Width) + " x " + std::to_string(shape.Height);
}

// The empty slot's notice, with a bag or without, on the shortest screens and a tall one: it used to stand mid-screen,
// over the slots below the one it speaks of, or far below it over the Merge button.
TEST(Notices, TheEmptySlotsNoticeStandsBesideTheSlot) {
  for (const auto& [shape, items] : {std::pair{Shape{480, 854}, 0}, {Shape{540, 960}, 0}, {Shape{540, 1200}, 8}}) {
    SCOPED_TRACE(NameOf(shape) + " with " + std::to_string(items) + " items");
    Driver game({.Width = shape.Width, .Height = shape.Height});
    drive::ReachHome(game, 2, [&](Core::UserData& user) {
      user.GameData->EquipsData->Equips.clear();
      for (int item = 0; item < items; ++item) drive::GiveItem(user, "copper_washer", Game::Rarity::Common);
    });
    drive::OpenByTap(game, "EquipTab");
    game.Tap("WeaponSlot");
    const Rect notice = NoticeOf(game);
    EXPECT_EQ(game.TextOf("TextPopup"), Core::Localize("equipment_info_text_weapon"));
    ExpectBeside(notice, AreaOf(game, "WeaponSlot"));
    for (const char* other : {"GloveSlot", "BootsSlot", "Merge"})
      EXPECT_FALSE(drive::Meet(notice, AreaOf(game, other))) << "over " << other;
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

// The lock over the next island takes taps on all of its square, though it draws less: its notice stood over the top
// of that square, where a tap would have gone to the notice and not to the lock.
TEST(Notices, ALockedIslandsNoticeKeepsClearOfAllOfTheLock) {
  for (const Shape& shape : {Shape{480, 854}, Shape{540, 960}, Shape{1000, 1100}}) {
    SCOPED_TRACE(NameOf(shape));
    Driver game({.Width = shape.Width, .Height = shape.Height});
    drive::ReachHome(game);
    drive::SwipeMap(game, 1);
    game.Tap("Lock");
    const Rect notice = NoticeOf(game);
    const Rect lock = drive::ScreenArea(*game.Find("Island3/Lock")).value();
    ExpectBeside(notice, lock);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

// The notice on a tree not yet open, in a played game: it used to lie across the open trees' emblems, and so read as
// speaking of them.
TEST(Notices, ALockedTreesNoticeStandsBesideItsCardAndOffTheOpenOnes) {
  for (const Shape& shape : {Shape{540, 960, "Spanish"}, Shape{720, 1280, "Portuguese"}}) {
    SCOPED_TRACE(NameOf(shape));
    Driver game({.Width = shape.Width, .Height = shape.Height, .Language = shape.Language});
    drive::ReachHome(game, 3);
    drive::OpenByTap(game, "MetaBottomPanel/CollectionTab");
    // Up to the trees not yet open, as a player scrolls to them.
    const Vec2 screen = Screen::Size();
    game.Drag({screen.x / 2, screen.y * 0.7f}, {screen.x / 2, screen.y * 0.3f});
    game.Wait(1);
    const Node* locked = nullptr;
    for (const Node* lock : game.FindAll("Locked")) {
      const auto area = ui::DrawnScreenArea(*lock);
      if (!lock->Parent()->TryGet<UI::CollectionSkillTabButton>() || !area || !Holds(ScreenRect(), *area) ||
          !game.TryTap(*lock))
        continue;
      locked = lock;
      break;
    }
    ASSERT_TRUE(locked) << "a tree not yet open";
    const Rect notice = NoticeOf(game);
    ExpectBeside(notice, *ui::DrawnScreenArea(*locked));
    for (const char* open : {"Fire", "Ice"}) {
      const auto emblem = ui::VisibleScreenRect(*game.Find(std::string(open) + "/Emblem"));
      EXPECT_FALSE(emblem && drive::Meet(notice, *emblem)) << "over the emblem of " << open;
    }
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

// The full-disk notice told as the board comes up, at a start in the middle of a run: the camera has just moved to the
// hero, and the notice used to be placed against where the interface stood before it followed, half off the screen.
TEST(Notices, TheFullDiskNoticeOnTheBoardStandsWhollyOnTheScreen) {
  for (const Shape& shape : {Shape{540, 1200}, Shape{720, 1280}}) {
    SCOPED_TRACE(NameOf(shape));
    Driver game({.Width = shape.Width, .Height = shape.Height});
    drive::ReachDice(game);
    // The saves fail, and none that lands says that the disk has room again.
    const FullDisk full;
    game.Restart();
    Resolve<Core::IUserController>().DiskFull.Set(true);
    auto& scenes = Resolve<Core::ISceneFlowManager>();
    game.Until([&] { return scenes.CurrentScene() == Core::Scene::Core && !scenes.IsLoading(); }, "the board");
    const Rect notice = NoticeOf(game);
    EXPECT_EQ(game.TextOf("TextPopup"), Core::Localize("DiskFull_text"));
    EXPECT_TRUE(Holds(ScreenRect(), notice)) << "it leaves the screen";
    game.TakeErrors();
  }
}

// A first start on a full disk: the first lesson dims the screen while the notice is still up, and the notice stays
// over the dimming, where a press on it is its own, and makes way for the lesson's words when they come.
TEST(Notices, TheFullDiskNoticeStaysOverALessonsDimming) {
  Driver game({.Tutorials = true});
  game.Until("Accept");
  std::optional<FullDisk> full{std::in_place};
  game.Tap("Accept");
  Resolve<Core::IUserController>().DiskFull.Set(true);
  game.Until("TextPopup");
  const auto* lesson = Stage::Root().FindInChildren<Game::TutorialViewController>();
  game.Until([&] { return !game.IsVisible("TextPopup") || (lesson && !lesson->BlackScreenNotShown()); },
             "a lesson's dimming or the notice to go", 5);
  const Node* notice = game.Find("TextPopup");
  ASSERT_TRUE(notice) << "a lesson dimmed the screen while the notice was up";
  EXPECT_GT(DrawnAt(*notice), DrawnAt(*game.Find("BlackScreen"))) << "the dimming lies over the notice";
  const Node* pressed = ui::Canvas::HitTest(ui::DrawnScreenArea(*notice)->Center());
  EXPECT_TRUE(pressed && pressed->IsWithin(*notice)) << "a press on the notice is not its own";

  // Once the lesson's words are up, the notice stands off them.
  game.Until([&] { return !game.IsVisible("TextPopup") || WordsUp(); }, "the lesson's words or the notice to go", 3);
  game.Step(2);
  notice = game.Find("TextPopup");
  ASSERT_TRUE(notice && WordsUp()) << "the lesson spoke while the notice was up";
  EXPECT_FALSE(drive::Meet(*kit::DrawnArea(*notice), WordsUp()->Area())) << "the notice hides the lesson's words";
  full.reset();
  game.TakeErrors();
}

// The lesson's words as they come up: they open sideways, and a notice beside their middle while they do is still over
// them once they are open. The first game learns where they stand open; the second, the same game, has the notice
// stand there at the same height, to one side of their middle, when they come.
TEST(Notices, ANoticeMakesWayForTheLessonsWordsAsTheyStandOpen) {
  std::optional<Rect> open;
  for (int run = 0; run < 2; ++run) {
    Driver game({.Tutorials = true});
    game.Until("Accept");
    std::optional<FullDisk> full{std::in_place};
    game.Tap("Accept");
    Resolve<Core::IUserController>().DiskFull.Set(true);
    game.Until("TextPopup");
    game.Wait(0.6);
    game.Until(
        [&] {
          if (Node* notice = game.Find("TextPopup"); notice && open && !WordsUp()) {
            const Rect area = *kit::DrawnArea(*notice);
            notice->SetPosition(notice->Position() +
                                Vec2{open->x + open->width / 5 - area.Max().x, open->Center().y - area.Center().y});
          }
          return !game.IsVisible("TextPopup") || WordsUp();
        },
        "the lesson's words or the notice to go", 5);
    // Open, and the notice not yet on its way out.
    game.Wait(0.3);
    const Node* notice = game.Find("TextPopup");
    ASSERT_TRUE(notice && WordsUp()) << "the lesson spoke while the notice was up";
    if (!open) {
      open = WordsUp()->Area();
    } else {
      EXPECT_EQ(WordsUp()->Area(), *open) << "the second game is not the first";
      EXPECT_FALSE(drive::Meet(*kit::DrawnArea(*notice), *open)) << "the notice hides the lesson's words";
    }
    full.reset();
    game.TakeErrors();
  }
}

// A notice that has only just begun to grow in as the lesson's words come: it makes way for them as it stands grown.
// The first game counts the frames until the words come and learns where they stand; in the second, the same game,
// a notice is asked for there a few frames before they come.
TEST(Notices, ANoticeGrowingInMakesWayForTheLessonsWordsAtItsFullSize) {
  int framesToWords = 0;
  std::optional<Rect> open;
  for (int run = 0; run < 2; ++run) {
    Driver game({.Tutorials = true});
    game.Until("Accept");
    game.Tap("Accept");
    int frame = 0;
    game.Until(
        [&] {
          if (open && ++frame == framesToWords - 3) {
            const Vec2 middle = Camera::Main()->ScreenToWorld(Screen::Size() / 2);
            Resolve<Core::PopupController>().ShowTextPopup("Words in passing", open->Center() - middle);
          }
          if (!open) ++framesToWords;
          return WordsUp() != nullptr;
        },
        "the lesson's words", 5);
    game.Wait(0.5);
    ASSERT_TRUE(WordsUp());
    if (!open) {
      open = WordsUp()->Area();
      continue;
    }
    EXPECT_EQ(WordsUp()->Area(), *open) << "the second game is not the first";
    const Node* notice = game.Find("TextPopup");
    ASSERT_TRUE(notice) << "the notice went too soon";
    EXPECT_EQ(game.TextOf("TextPopup"), "Words in passing");
    EXPECT_FALSE(drive::Meet(*kit::DrawnArea(*notice), *open)) << "the notice hides the lesson's words";
    game.TakeErrors();
  }
}

}  // namespace
}  // namespace bw
