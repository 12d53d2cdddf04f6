/*
 * Checks how the tutorial dims the screen, cuts openings in the dimming, lifts the highlighted
 * element, points arrows at targets and forwards presses. The first two tests call plain
 * functions; the others build nodes on the stage, change them, step frames and compare what the
 * components then report. A highlight without a shape works through the target's own canvas, which
 * the floating of cards uses as well, so two tests mix both in either order. Times are counted in
 * frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/canvas_test.h"
#include "tutorial/model/step_highlight.h"
#include "tutorial/overlay/arrow_presenter.h"
#include "tutorial/overlay/black_screen.h"
#include "tutorial/overlay/pointer_forwarding.h"
#include "ui/kit/floating.h"

namespace bw::Game {
namespace {

// Samples the middle of each unit square. The number of pieces holding a point must be 1 outside
// the openings and 0 inside one: (4.5, 4.5) lies in the first two openings, so no piece may hold
// it, and (0.5, 9.5) lies in the third, which begins left of the area.
TEST(Dimming, CoversEverythingOnceButTheOpeningsEvenWhereTheyOverlapOrLeaveTheScreen) {
  const std::vector<Rect> openings{{2, 2, 4, 4}, {4, 4, 4, 3}, {-3, 8, 5, 5}};
  const auto pieces = ui::AreaAround({0, 0, 10, 10}, openings);

  for (float x = 0.5f; x < 10; ++x) {
    for (float y = 0.5f; y < 10; ++y) {
      const auto holdsIt = [&](Rect rect) { return rect.Contains({x, y}); };
      EXPECT_EQ(std::ranges::count_if(pieces, holdsIt), std::ranges::none_of(openings, holdsIt)) << x << " " << y;
    }
  }
}

// An index of -1 leaves the choice to the size of the hole. Another index wins over the size, so 2
// stays 2 for a small hole, but it is held to the last mask: 7 gives 2.
TEST(SoftMask, IsPickedByTheHolesSizeOnlyWhenAskedTo) {
  EXPECT_EQ(TutorialSoftMask::IndexFor(-1, {210, 90}), 0);
  EXPECT_EQ(TutorialSoftMask::IndexFor(-1, {250, 250}), 1);
  EXPECT_EQ(TutorialSoftMask::IndexFor(-1, {600, 600}), 2);
  EXPECT_EQ(TutorialSoftMask::IndexFor(2, {210, 90}), 2);
  EXPECT_EQ(TutorialSoftMask::IndexFor(7, {210, 90}), 2);
}

class Overlay : public CanvasTest {
 protected:
  static ui::Builder NewBox() { return Stage::Root().AddChild("Box"); }

  static Ptr<PointerConfig> PointerAt(Vec2 position) {
    return Make<PointerConfig>(PointerConfig{.targetPosition = position});
  }

  static ArrowPresenter& NewArrow() {
    return ui::Template("Arrow", BuildArrow).Instantiate<ArrowPresenter>(Stage::Root());
  }
};

TEST_F(Overlay, AHoleFollowsTheMiddleOfItsTargetAndStaysWhenTheTargetIsGone) {
  Node& target = NewBox().Size(200, 80).Pivot(ui::BottomLeft).GetNode();
  GuiHighlight highlight;
  highlight.shape = HighlightShape::soft;
  highlight.expand = 10;
  auto& hole = Stage::Root().AddChild("Hole").Add<TutorialGuiHole>(target, highlight, Stage::Root());

  target.SetPosition({30, 40});
  // An expansion of 10 is shared by both sides, 5 each: 200 by 80 at (30, 40) becomes 210 by 90 at
  // (25, 35).
  const Rect around{25, 35, 210, 90};
  EXPECT_EQ(hole.Opening(), around);
  target.Destroy();
  Step(2);
  EXPECT_EQ(hole.Opening(), around);
}

TEST_F(Overlay, AnOpeningIsInWholeUnitsAndItsOffsetIsInThoseOfTheMainCanvas) {
  Node& canvas = Stage::Root().AddChild("Canvas");
  canvas.SetLocalScale({0.5f, 0.25f});
  // The target is twice its size in the world, so the opening reaches as far from its middle as it is wide and high.
  const struct {
    HighlightShape Shape;
    int Width, Height;
    // `Opening` is the reach from the middle to each side. Halves are cut to whole units before
    // the target's scale of 2 applies: a width of 101 gives 50, then 100. A size of 0 by 0 takes
    // that of the target: 250.7 gives 125, then 250.
    Vec2 Offset, Opening;
  } cases[] = {
      {HighlightShape::rect, 101, 41, {}, {100, 40}},
      {HighlightShape::rect, 0, 0, {}, {250, 120}},
      {HighlightShape::soft, 0, 0, {}, {250, 120}},
      {HighlightShape::soft, 0, 0, {3, -2}, {250, 120}},
  };
  for (const auto& row : cases) {
    Node& target = NewBox().Size(250.7f, 120.6f).GetNode();
    target.SetLocalScale({2, 2});
    GuiHighlight highlight;
    highlight.shape = row.Shape;
    highlight.width = row.Width;
    highlight.height = row.Height;
    highlight.offset = row.Offset;
    auto& hole = Stage::Root().AddChild("Hole").Add<TutorialGuiHole>(target, highlight, canvas);
    // The offset grows with the target's scale and is divided by that of the canvas: (3, -2) moves
    // the middle by 3 * 2 / 0.5 = 12 and -2 * 2 / 0.25 = -16.
    const Vec2 middle = MiddleOf(target) + Vec2{row.Offset.x * 2 / 0.5f, row.Offset.y * 2 / 0.25f};
    EXPECT_EQ(hole.Opening(), Rect::FromCorners(middle - row.Opening, middle + row.Opening))
        << row.Width << " " << row.Offset.x;
  }
}

TEST_F(Overlay, AHoleWithoutAShapeLiftsItsTargetOnlyWhileItLasts) {
  Node& target = NewBox().Size(100).GetNode();
  auto& hole = Stage::Root().AddChild("Hole").Add<TutorialGuiHole>(target, GuiHighlight(), Stage::Root());
  EXPECT_FALSE(hole.Opening());
  EXPECT_EQ(target.Get<ui::Canvas>().SortingLayer, SortingLayer::Tutorial);

  hole.GetNode().Destroy();
  Step(2);
  const auto* canvas = target.TryGet<ui::Canvas>();
  // The canvas may be removed or merely disabled; both put the target back among its neighbours.
  EXPECT_FALSE(canvas && canvas->Enabled());
}

// A highlight of a floating card keeps it lifted over the dimming whatever comes up meanwhile, and gives it back to the
// interface as it found it: under a window that came up over it, and over everything once that has gone.
TEST_F(Overlay, AHighlightOfAFloatingCardIsNeverTurnedOffAndGivesItBack) {
  BareCanvas();
  Node& card = NewBox().Size(100).GetNode();
  kit::Float(card);
  const ui::Canvas& lift = card.Get<ui::Canvas>();
  const auto drawnAt = [&] { return std::tuple(lift.Enabled(), lift.SortingLayer, lift.SortingOrder); };
  const auto floating = std::tuple(true, SortingLayer::UI, kit::FloatingOrder);
  ASSERT_EQ(drawnAt(), floating);

  auto& hole = Stage::Root().AddChild("Hole").Add<TutorialGuiHole>(card, GuiHighlight(), Stage::Root());
  Node& window = NewBox().Size(300).GetNode();
  kit::LowerUnder(window);
  Step();
  // `LowerUnder` has run for the window, yet the hole keeps the card on the tutorial layer until
  // it is destroyed.
  EXPECT_EQ(drawnAt(), std::tuple(true, SortingLayer::Tutorial, TutorialGuiHole::LiftedOrder));

  hole.GetNode().Destroy();
  Step(2);
  EXPECT_FALSE(lift.Enabled()) << "The window still stands over it";
  window.Destroy();
  Step(2);
  EXPECT_EQ(drawnAt(), floating);
}

// A card that comes to float while a highlight holds it, as a tooltip shown from the highlighted element, floats as
// `Float` would have it once the highlight goes: over everything, and under a window that comes up over it after.
TEST_F(Overlay, ACardFloatedWhileAHighlightHoldsItFloatsOnOnceItGoes) {
  BareCanvas();
  Node& card = NewBox().Size(100).GetNode();
  auto& hole = Stage::Root().AddChild("Hole").Add<TutorialGuiHole>(card, GuiHighlight(), Stage::Root());
  // Here the hole comes first and `Float` second, the reverse of the test above, so the hole
  // cannot have noted a floating state when it took the card.
  kit::Float(card);
  const auto drawnAt = [&] {
    // Looked up on each call, since the card may be without a canvas or get another one; a missing
    // canvas reads as not enabled.
    const auto* lift = card.TryGet<ui::Canvas>();
    return lift ? std::tuple(lift->Enabled(), lift->SortingLayer, lift->SortingOrder)
                : std::tuple(false, SortingLayer::Default, 0);
  };
  EXPECT_EQ(drawnAt(), std::tuple(true, SortingLayer::Tutorial, TutorialGuiHole::LiftedOrder));

  hole.GetNode().Destroy();
  Step(2);
  EXPECT_EQ(drawnAt(), std::tuple(true, SortingLayer::UI, kit::FloatingOrder));
  Node& window = NewBox().Size(300).GetNode();
  kit::LowerUnder(window);
  Step();
  EXPECT_FALSE(std::get<0>(drawnAt())) << "It stays over the window";
}

TEST_F(Overlay, AnArrowPokesAndComesBackForEver) {
  ArrowPresenter& arrow = NewArrow();
  const auto pointer = PointerAt({});
  pointer->offset = 30;
  pointer->additionalMovementDistance = 20;
  arrow.ShowArrow({pointer}, 1.5f);

  const Node& tip = arrow.GetNode().Child(0);
  // One cycle takes 90 frames: 45 to go from -200 to -30 while growing to 1.6, and 45 to come
  // back. The second round shows that the arrow neither stops nor drifts.
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_NEAR(tip.LocalPosition().y, -200, 1);
    Step(45);
    EXPECT_NEAR(tip.LocalPosition().y, -30, 1);
    EXPECT_NEAR(tip.LocalScale().x, 1.6f, 0.01f);
    Step(45);
  }
}

TEST_F(Overlay, AnArrowWithSeveralTargetsGoesRoundThem) {
  ArrowPresenter& arrow = NewArrow();
  arrow.ShowArrow({PointerAt({0, 0}), PointerAt({100, 0}), PointerAt({200, 0})}, 1);

  // Each target has the arrow for 120 frames. Starting 30 frames in keeps every sample away from
  // the moments of change: frames 30, 150 and 270 see the three targets, and 390 sees the first
  // again.
  Step(30);
  for (const float x : {0, 100, 200, 0, 100}) {
    EXPECT_NEAR(arrow.GetNode().Position().x, x, 1);
    Step(120);
  }
}

TEST_F(Overlay, ADraggedElementGoesBackToWhereItWasPickedUpAndIgnoresPressesOnTheWay) {
  Node& item = NewBox().Size(100).Tappable().GetNode();
  item.Add<TutorialPointerEventSender>();
  auto& handler = item.Add<TutorialPointerHandler>();
  const auto& button = item.Get<ui::Button>();

  handler.OnPointerDown({});
  EXPECT_FALSE(button.IsPressed()) << "It is under no canvas group";

  handler.EnableResetable(true);
  // Moved after the handler was enabled, so the place to return to must be the one at the press,
  // (10, 20), and not an earlier one.
  item.SetPosition({10, 20});
  handler.TutorialPointerDown({});
  EXPECT_TRUE(button.IsPressed());
  item.SetPosition({300, 300});
  handler.TutorialPointerUp({});
  // The release has sent the item on its way back, and a press before it arrives must not reach
  // the button.
  handler.TutorialPointerDown({});
  EXPECT_FALSE(button.IsPressed());

  // Just over half a second, by which time the item must stand exactly where it was picked up.
  Step(32);
  EXPECT_EQ(item.Position(), Vec2(10, 20));
}

}  // namespace
}  // namespace bw::Game
