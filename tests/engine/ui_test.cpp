/*
 * Drives widgets on a canvas with touches, typed text and stepped frames, then checks rectangles,
 * click counts and drawn points. Most expected rectangles are in canvas units with the origin in
 * the middle and y pointing up. A layout change shows after a rebuild or a frame, so tests read
 * sizes through Area, which rebuilds first, or step the game before they look. The tests that
 * count clicks in the fixture share one counter among their buttons, so the order of taps matters
 * and each expected count is a running total.
 */
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/draw_scene.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/canvas_test.h"

namespace bw::ui {
namespace {

class UiTest : public CanvasTest {
 protected:
  static Rect Area(Builder node) {
    // Without the rebuild the bounds would be those of the last layout, from before the change
    // that a test has just made.
    RectTransform::RebuildLayouts();
    return node.GetRect().WorldBounds();
  }

  Builder CountingButton(Builder parent) {
    const Builder button = parent.Box("Button").Size(200).Tappable();
    button.Get<Button>().Clicked.Subscribe(scope, [this] { ++clicks; });
    return button;
  }

  Builder canvas = BareCanvas();
  int clicks = 0;
};

TEST_F(UiTest, AnchorsFollowTheScreenAndTheSafeArea) {
  const Builder safe = canvas.Box();
  safe.Add<SafeAreaFitter>();
  // The canvas is 1080 by 2400 about its middle, so its right edge is at 540 and its top at 1200.
  // Ten in from the right and twenty down from the top put the box at x 430 to 530 and y 1080 to
  // 1180. The bar loses 30 on either side, 1080 - 60 = 1020.
  const Builder corner = safe.Box().Size(100).At(TopRight, {-10, -20});
  const Builder bar = safe.Box().Dock(Bottom, 200, {30, 0, 30, 0});
  EXPECT_EQ(Area(corner), (Rect{430, 1080, 100, 100}));
  EXPECT_EQ(Area(bar), (Rect{-510, -1200, 1020, 200}));

  // The screen is now half as wide as the canvas, so canvas offsets are halved on it: 540 - 10 / 2
  // = 535 across, and 900 - 20 / 2 = 890 up, measured from the top of the safe area and not of the
  // screen.
  Screen::Current = {.Size = {540, 960}, .SafeArea = {0, 0, 540, 900}};
  Step(2);
  const auto onScreen = VisibleScreenRect(corner.GetNode());
  ASSERT_TRUE(onScreen);
  EXPECT_NEAR(onScreen->Max().x, 535, 0.01f);
  EXPECT_NEAR(onScreen->Max().y, 890, 0.01f);
  // The current screen is static and would outlast the test, so the default is put back.
  Screen::Current = {};
}

TEST_F(UiTest, RowsShareTheirRoomAndColumnsFitTheirContent) {
  const Builder column = canvas.Column({.gap = 10, .padding = 20}).Width(540);
  const Builder row = column.Row({.gap = 20});
  const Builder fixed = row.Box().Size(100), one = row.Box().Grow().Height(40), two = row.Box().Grow(2).Height(40);
  const Builder footer = column.Box().Height(50);
  // The column's height is 20 + 100 + 10 + 50 + 20 = 200. Inside the padding the row has 500; the
  // fixed box and two gaps take 140, and the other 360 are shared 1 to 2, as 120 and 240. The
  // boxes are 40 high and centred in a row of 100, which puts their lower edge at 10.
  EXPECT_EQ(Area(column), (Rect{-270, -100, 540, 200}));
  EXPECT_EQ(Area(one), (Rect{-130, 10, 120, 40}));
  EXPECT_EQ(Area(two), (Rect{10, 10, 240, 40}));

  // A hidden box gives up its gap as well as its width: 500 - 20 = 480, of which a third is 160.
  // The row falls to 40, and without the footer and its gap the column is 20 + 40 + 20 = 80.
  fixed.GetNode().SetActive(false);
  footer.GetNode().Destroy();
  Step();
  EXPECT_EQ(column.GetRect().Size(), (Vec2{540, 80}));
  EXPECT_EQ(one.GetRect().Size().x, 160);
}

TEST_F(UiTest, LayoutRestsWhileNothingChanges) {
  const Builder item = canvas.Row().Box().Size(100);
  Step();
  // A layout pass would put the box back in its place in the row, so a position set by hand that
  // lasts three frames shows that no pass ran.
  item.GetNode().SetLocalPosition({7, 7});
  Step(3);
  EXPECT_EQ(item.GetNode().LocalPosition(), (Vec2{7, 7}));
}

TEST_F(UiTest, WrappedTextMakesItsColumnTaller) {
  const Builder column = canvas.Column().Width(300);
  auto& label = column.Label("word", {}).Get<Label>();
  // One short word gives the height of a single line. Two of the long words do not fit side by
  // side in 300, so three of them need three lines.
  const float line = Area(column).height;
  label.SetText("wonderful wonderful wonderful");
  EXPECT_EQ(Area(column).height, 3 * line);
}

TEST_F(UiTest, OneTapIsOneClickAndSlidingOffIsNone) {
  CountingButton(canvas);
  Tap({});
  // The button reaches 100 from the middle, so a finger lifted at 300 is off it. Neither this drag
  // nor the cancelled touch adds to the one click of the tap.
  Drag({}, {300, 0});
  Feed(TouchPhase::Down, {});
  Feed(TouchPhase::Cancel, {});
  EXPECT_EQ(clicks, 1);

  // The phase is the outer loop, so both fingers are down before either lifts. Together they add a
  // single click.
  for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
    for (const int finger : {0, 1}) Feed(phase, {}, finger);
  }
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AButtonMayBeDestroyedInsideItsOwnClickOrUnderTheFinger) {
  const Ref<Node> first = CountingButton(canvas);
  // This handler was added after the counting one, so the click is counted before the node goes.
  // The event has to survive losing its own button while it is being raised.
  first->Get<Button>().Clicked.Subscribe(scope, [&] { first->Destroy(); });
  Tap({});
  EXPECT_FALSE(first);

  const Ref<Node> second = CountingButton(canvas);
  Feed(TouchPhase::Down, {});
  // The button is gone between press and release. The release must find nothing to click, which
  // leaves the count at the 1 of the first button.
  second->Destroy();
  Step();
  Feed(TouchPhase::Up, {});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, GroupsMasksCoversAndOverridesDecideWhatIsReached) {
  // The button is 200 wide in a clipping group of 100, so a tap at 80 is inside the button but
  // outside the mask, which ends at 50, and does not reach it.
  const Builder group = canvas.Box().Size(100).Group().Clip();
  const Builder button = CountingButton(group);
  const auto obstacle = [&] { return EventSystem::Current()->FindTapPoint(button.GetNode()).Obstacle; };
  EXPECT_EQ(obstacle(), "");
  Tap({80, 0});

  group.Get<CanvasGroup>().Interactable = false;
  Tap({});
  EXPECT_EQ(obstacle(), "it is disabled");

  group.Get<CanvasGroup>().Interactable = true;
  // Being a later child of the canvas, the cover lies over the group. The count is still 0 after
  // the tap outside the mask, the disabled one and this one.
  canvas.Box("Cover").Blocking();
  Tap({});
  EXPECT_EQ(obstacle(), "it is covered by Canvas/Cover");
  EXPECT_EQ(clicks, 0);

  // A sorting layer of its own lifts the button above the cover, though its place in the tree is
  // unchanged.
  button.Add<Canvas>().SortingLayer = SortingLayer::Tutorial;
  Tap({});
  EXPECT_EQ(clicks, 1);
}

// A control takes a tap on each piece that it draws beyond its rectangle, as a gear's teeth; not on its light, nor on
// the room between its pieces, so that the light of a later control cannot take a tap aimed at the one beside it.
TEST_F(UiTest, AControlTakesTapsOnWhatItDrawsButNotOnItsLightNorBetweenItsPieces) {
  // Hides the fixture's counter, since here it matters which button was clicked. The handlers copy
  // the name, as the parameter is gone by the time a tap comes.
  std::map<std::string, int> clicks;
  const auto button = [&](const std::string& name, float x) {
    const Builder made = canvas.Image("kit_circle").Named(name).Size(200).Around(Center, {x, 0}).Tappable();
    made.Get<Button>().Clicked.Subscribe(scope, [&clicks, name] { ++clicks[name]; });
    return made;
  };
  // Left covers -250 to -50 and Right 50 to 250. The light spreads from -100 to 400, over part of
  // Left, and the tooth covers 330 to 370, so 290 lies in the light alone.
  button("Left", -150);
  const Builder right = button("Right", 150);
  right.Image("kit_circle").Named("Light").Size(500).Around(Center).Decorative();
  right.Image("kit_circle").Named("Tooth").Size(40).Around(Center, {200, 0});

  const std::pair<Vec2, std::map<std::string, int>> taps[] = {
      {{-80, 0}, {{"Left", 1}}},                // under the light of the one beside it
      {{350, 0}, {{"Left", 1}, {"Right", 1}}},  // on its tooth
      {{290, 0}, {{"Left", 1}, {"Right", 1}}},  // between its square and its tooth, in its light
      {{150, 0}, {{"Left", 1}, {"Right", 2}}},  // on its square
  };
  // The expected maps are totals so far, so a tap that must miss repeats the map of the one
  // before.
  for (const auto& [point, expected] : taps) {
    Tap(point);
    EXPECT_EQ(clicks, expected) << point.x;
  }
}

TEST_F(UiTest, ALiftedBranchIsDrawnOnceAndLast) {
  const Builder lifted = canvas.Image("kit_circle").Tint({1, 0, 0, 1});
  canvas.Image("kit_circle").Tint({0, 1, 0, 1});
  DrawList before, after;
  DrawScene(before);
  lifted.Add<Canvas>().SortingLayer = SortingLayer::Tutorial;
  DrawScene(after);
  // Equal point counts show that the lifted image was not drawn a second time. The last point
  // changes from the green image's to the red one's, which is now on top.
  EXPECT_EQ(before.Points().size(), after.Points().size());
  EXPECT_EQ(before.Points().back().Tint.R, 0);
  EXPECT_EQ(after.Points().back().Tint.R, 255);
}

TEST_F(UiTest, AFilledImageCoversThatShareOfItsArea) {
  auto& image = canvas.Image("kit_circle").Size(200).Get<Image>();
  for (const FillMethod method : {FillMethod::FromLeft, FillMethod::FromTop, FillMethod::Radial}) {
    image.Fill = method;
    // Five eighths of a turn is 225 degrees. Eighths of a square counted from an axis through its
    // centre have equal areas, so the radial fill too should cover exactly 0.625 of 40000, or
    // 25000.
    image.FillAmount = 0.625f;
    DrawList list;
    DrawScene(list);
    const auto& indices = list.Batches().back().Indices;
    const auto corner = [&](size_t i) { return Vec2{list.Points()[indices[i]].X, list.Points()[indices[i]].Y}; };
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec2 a = corner(i + 1) - corner(i), b = corner(i + 2) - corner(i);
      // Three indices make a triangle, whose area is half the cross product of two sides. The
      // absolute value keeps triangles of opposite winding from cancelling out.
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    EXPECT_NEAR(area, 0.625f * 200 * 200, 1);
  }
}

TEST_F(UiTest, AListTakesADragFromItsButtonsCoastsAndSpringsBack) {
  const Builder list = canvas.Scroll().Size(400, 600);
  for (int i = 0; i < 20; ++i) CountingButton(list.Content());
  auto& scroll = list.Get<ScrollView>();

  // The finger goes down on a button, yet the drag belongs to the list and no click comes. More
  // than 100 further units after the release are the coasting.
  Drag({0, -100}, {0, 100});
  const float released = scroll.Content().AnchoredPosition().y;
  Wait(0.5f);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll.Content().AnchoredPosition().y, released + 100);

  // Position 1 is the top of the list, where the content rests at 0. Pulling down from there drags
  // it past its end, and it has to come back to exactly 0.
  scroll.SetNormalizedPosition(1);
  Drag({0, 200}, {0, -200});
  EXPECT_LT(scroll.Content().AnchoredPosition().y, -50);
  Wait(1);
  EXPECT_EQ(scroll.Content().AnchoredPosition().y, 0);
}

// A band over one row moves that row and those after it down and makes the grid as much taller, and closed it leaves
// all as it was; a list jumps as little as shows an area, and shows one taller than the view from its top.
TEST_F(UiTest, AGridOpensABandOverARowAndAListBringsAnAreaIntoView) {
  const Builder list = canvas.Scroll().Size(400, 600);
  const Builder grid = list.Content().Grid({.cell = {100, 100}, .gap = {10, 10}, .columns = 2});
  std::vector<Builder> items;
  for (int i = 0; i < 20; ++i) items.push_back(grid.Box());
  auto& layout = grid.Get<GridLayout>();
  const Rect first = Area(items[1]), second = Area(items[2]), last = Area(items[19]);
  const float height = grid.GetRect().Size().y;
  EXPECT_EQ(layout.RowOf(items[19].GetNode()), 9);
  EXPECT_EQ(layout.RowOf(list.GetNode()), std::nullopt);

  // With two columns, items 0 and 1 are row 0 and item 2 opens row 1. The band above row 1
  // therefore leaves item 1 alone and lowers items 2 and 19 by 50.
  layout.OpenBandAbove(1, 50);
  EXPECT_EQ(Area(items[1]), first);
  EXPECT_EQ(Area(items[2]).y, second.y - 50);
  EXPECT_EQ(Area(items[19]).y, last.y - 50);
  EXPECT_EQ(grid.GetRect().Size().y, height + 50);
  // A band of no height closes the one that is open, whichever row is named.
  layout.OpenBandAbove(0, 0);
  EXPECT_EQ(Area(items[19]), last);

  auto& scroll = list.Get<ScrollView>();
  const Rect view = Area(list);
  // The last item is below the view, so the least scroll that shows it brings its lower edge to
  // the view's. The second call finds it in sight and must not move the list.
  scroll.BringIntoView(Area(items[19]));
  EXPECT_FLOAT_EQ(Area(items[19]).y, view.y);
  scroll.BringIntoView(Area(items[19]));
  EXPECT_FLOAT_EQ(Area(items[19]).y, view.y);
  // Together the first and last items span 10 * 100 + 9 * 10 = 1090, more than the view's 600, so
  // the tops are lined up instead.
  scroll.BringIntoView(Area(items[0]).Union(Area(items[19])));
  EXPECT_FLOAT_EQ(Area(items[0]).Max().y, view.Max().y);
}

// A break mark, which a pasted text may hold, would let the player's Japanese break nowhere else, and would count
// toward the limit and be erased unseen; the field drops it as it drops control characters.
TEST_F(UiTest, AFieldTypesWholeCharactersUpToItsLimitUntilATouchElsewhere) {
  const Builder box = canvas.Box().Size(400, 100);
  const Builder label = box.Label("", {});
  auto& field = box.Add<TextField>(label.Get<Label>(), box.Box().GetNode(), label.Box().GetRect());
  field.MaxLength = 3;
  Tap({});
  // Without the break mark the field takes "aあい" and refuses the fourth character. Backspace
  // removes the whole of "い", three bytes in UTF-8, and leaves "aあ".
  input.Feed(std::string("a\u200bあいう"));
  input.Feed(KeyCode::Backspace);
  // The box ends 50 above the middle, so this touch falls outside it and ends the typing; the "b"
  // is not taken.
  Tap({0, 500});
  input.Feed(std::string("b"));
  Step();
  EXPECT_EQ(field.Text(), "aあ");
}

}  // namespace
}  // namespace bw::ui
