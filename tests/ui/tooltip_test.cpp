// A tooltip stands beside what it points at, on whichever side has room, and shows its tail there, coming out of the
// edge that faces its target and reaching towards it; where no side has room, it stands on its first side, above, over
// a veil that dims what it would hide, and points at its target from there. Near its target it stands only where its
// tail reaches it, and the tail is weighed against what shows through that veil.
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "ui/kit/floating.h"
#include "views_test.h"

namespace bw::UI {
namespace {

struct Room {
  std::string_view Name;
  // The way from the target to its bubble that is left free; none where every side is taken.
  std::optional<Vec2> Free;
};
void PrintTo(const Room& room, std::ostream* out) { *out << room.Name; }

class TooltipTail : public ViewsTest, public testing::WithParamInterface<Room> {
 protected:
  static constexpr float TargetSide = 120, Off = 16, Reach = 700;

  // Pictures against every side of the target but the free one, each as wide as the target and far longer than the
  // bubble, which leave it no room there but off to a side, where its tail would not reach the target.
  void Crowd(Vec2 targetAt, std::optional<Vec2> free) {
    for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
      if (free && *free == way) continue;
      const Vec2 size = way.x != 0 ? Vec2{Reach, TargetSide} : Vec2{TargetSide, Reach};
      const Vec2 middle = targetAt + way * (TargetSide / 2 + Off + (way.x != 0 ? size.x : size.y) / 2);
      Screen().Image("kit_badge").Stretched().Size(size.x, size.y).Around(ui::Center, middle);
    }
  }
};

TEST_P(TooltipTail, ComesOutOfTheEdgeThatFacesTheTargetOnWhicheverSideHasRoom) {
  const std::optional<Vec2> free = GetParam().Free;
  // The target stands off the middle, away from the free side, so that the bubble has room there.
  const Vec2 targetAt = free ? *free * -300 : Vec2{};
  const ui::Builder target = Screen().Box("Target").Size(TargetSide).Around(ui::Center, targetAt);
  Crowd(targetAt, free);
  const ui::Builder bubble = kit::Tooltip(Screen(), 560);
  bubble.Label("Shows where the thing it points at is", theme::Body);
  Step();

  bubble.Get<kit::TooltipView>().PointAt(target.GetRect());
  Step();

  const Node& tail = *bubble.GetNode().Find("Tail");
  const Rect aim = target.GetRect().WorldBounds(), own = bubble.GetRect().WorldBounds();
  EXPECT_TRUE(own.Intersection(aim).Empty()) << "the bubble lies over its target";
  EXPECT_EQ(bubble.Get<kit::Floating>().Veil() != nullptr, !free)
      << "a veil under it where, and only where, no side has room";
  ASSERT_TRUE(tail.ActiveInHierarchy()) << "no tail beside the target";
  const Vec2 way = free.value_or(Vec2{0, 1});
  const Rect drawn = kit::DrawnArea(tail).value();
  const auto out = [&](Vec2 point) { return Dot(point, way); };
  const auto along = [&](Vec2 point) { return Dot(point, Vec2{way.y, way.x}); };
  // The bubble on the free side, the tail between it and the target, and the tail as long across that gap as it is
  // drawn: turned a quarter for a side.
  EXPECT_GT(out(own.Center() - aim.Center()), 0) << "the bubble stands on another side";
  const float edge = out(own.Center()) - std::abs(out(own.Size())) / 2;
  const float tip = out(drawn.Center()) - std::abs(out(drawn.Size())) / 2;
  EXPECT_LT(tip, edge - 20) << "the tail does not stand out of the edge that faces the target";
  EXPECT_GT(tip, out(aim.Center()) + std::abs(out(aim.Size())) / 2) << "the tail reaches into its target";
  EXPECT_LT(std::abs(out(drawn.Size())), std::abs(along(drawn.Size()))) << "the tail is not turned towards the target";
  EXPECT_GE(along(drawn.Center()), std::min(along(aim.Min()), along(aim.Max())));
  EXPECT_LE(along(drawn.Center()), std::max(along(aim.Min()), along(aim.Max()))) << "the tail points past the target";
}

// Where every place on the screen hides something, the tooltip floats on to the place that hides least, which here is
// beside its target on the side that the kept areas leave free, whichever side that is: its tail shows there too.
TEST_P(TooltipTail, PointsAtTheTargetFromWhereverFloatPutsItBesideIt) {
  const std::optional<Vec2> free = GetParam().Free;
  const Vec2 targetAt = free ? *free * -300 : Vec2{};
  const ui::Builder target = Screen().Box("Target").Size(TargetSide).Around(ui::Center, targetAt);
  // Two pictures fill the screen, each half of it, so that no place hides nothing; what the other sides keep may not be
  // hidden at any cost.
  Screen().Image("kit_badge").Stretched().Span({0, 0}, {0.5f, 1});
  Screen().Image("kit_badge").Stretched().Span({0.5f, 0}, {1, 1});
  std::vector<ui::Builder> kept;
  for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
    if (free && *free == way) continue;
    const Vec2 size = way.x != 0 ? Vec2{Reach, TargetSide} : Vec2{TargetSide, Reach};
    const Vec2 middle = targetAt + way * (TargetSide / 2 + Off + (way.x != 0 ? size.x : size.y) / 2);
    kept.push_back(Screen().Box("Kept").Size(size.x, size.y).Around(ui::Center, middle));
  }
  const ui::Builder bubble = kit::Tooltip(Screen(), 560);
  bubble.Label("Shows where the thing it points at is", theme::Body);
  Step();
  std::vector<Rect> keep;
  for (const ui::Builder& area : kept) keep.push_back(area.GetRect().WorldBounds());

  bubble.Get<kit::TooltipView>().PointAt(target.GetRect(), keep);
  Step();

  const Node& tail = *bubble.GetNode().Find("Tail");
  const Rect aim = target.GetRect().WorldBounds(), own = bubble.GetRect().WorldBounds();
  EXPECT_TRUE(own.Intersection(aim).Empty()) << "the bubble lies over its target";
  EXPECT_TRUE(std::ranges::all_of(keep, [&](Rect area) { return own.Intersection(area).Empty(); }))
      << "the bubble hides what is kept";
  if (!free) {
    EXPECT_FALSE(tail.ActiveInHierarchy()) << "a bubble that stands off every side of its target points at nothing";
    return;
  }
  ASSERT_TRUE(tail.ActiveInHierarchy()) << "no tail beside the target";
  const Vec2 way = *free;
  const Rect drawn = kit::DrawnArea(tail).value();
  const auto out = [&](Vec2 point) { return Dot(point, way); };
  const auto along = [&](Vec2 point) { return Dot(point, Vec2{way.y, way.x}); };
  EXPECT_GT(out(own.Center() - aim.Center()), 0) << "the bubble stands on another side";
  EXPECT_GT(out(drawn.Center()) - std::abs(out(drawn.Size())) / 2, out(aim.Center()) + std::abs(out(aim.Size())) / 2)
      << "the tail reaches into its target";
  EXPECT_LT(out(drawn.Center()) - std::abs(out(drawn.Size())) / 2, out(own.Center()) - std::abs(out(own.Size())) / 2)
      << "the tail does not stand out of the edge that faces the target";
  EXPECT_LT(std::abs(out(drawn.Size())), std::abs(along(drawn.Size()))) << "the tail is not turned towards the target";
  EXPECT_GE(along(drawn.Center()), std::min(along(aim.Min()), along(aim.Max())));
  EXPECT_LE(along(drawn.Center()), std::max(along(aim.Min()), along(aim.Max()))) << "the tail points past the target";
}

// Pointed again once the room beside its target is free, it stands there clear and its veil goes; and while what holds
// it is collapsed, as while it grows in from nothing, the veil keeps a size that is a size.
TEST_F(ViewsTest, ATooltipPointedAgainWhereRoomIsFreeTakesItsVeilDown) {
  const ui::Builder target = Screen().Box("Target").Size(120).Around(ui::Center, {0, -300});
  const ui::Builder crowd = Screen().Image("kit_badge").Stretched().Size(1000, 2300).Named("Crowd");
  const ui::Builder holder = Screen().Box("Holder").Size(0).Around(ui::Center);
  const ui::Builder bubble = kit::Tooltip(holder, 560);
  bubble.Label("Shows where the thing it points at is", theme::Body);
  Step();
  auto& tooltip = bubble.Get<kit::TooltipView>();
  tooltip.PointAt(target.GetRect());
  Step();
  const Ref<Node> veil = bubble.Get<kit::Floating>().Veil();
  ASSERT_TRUE(veil) << "no veil where nothing is free";

  holder.GetNode().SetLocalScale({1, 0});
  Step();
  const Vec2 size = veil->Get<ui::RectTransform>().Size();
  EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y)) << size.x << " x " << size.y;
  holder.GetNode().SetLocalScale({1, 1});

  crowd.GetNode().SetActive(false);
  tooltip.PointAt(target.GetRect());
  Step();
  EXPECT_FALSE(veil) << "a veil stays under a tooltip that stands clear";
}

// What a tooltip's tail is weighed against where it stands: the target, in the middle of the screen, 120 across; a
// bubble beside it, where its tail shows; and how its tail is drawn, between the two.
class TooltipStand : public ViewsTest {
 protected:
  static constexpr Vec2 TargetAt{0, -300};
  static constexpr float TargetSide = 120;
  // A tail is 40 long and lies 10 into its bubble: it needs 30 of room between the bubble and its target.
  static constexpr float TailRoom = 30;

  ui::Builder Bubble() {
    const ui::Builder bubble = kit::Tooltip(Screen(), 560);
    bubble.Label("Shows where the thing it points at is", theme::Body);
    return bubble;
  }

  static Rect TargetArea() {
    return {TargetAt.x - TargetSide / 2, TargetAt.y - TargetSide / 2, TargetSide, TargetSide};
  }

  static void Picture(Rect area) {
    Screen().Image("kit_badge").Stretched().Size(area.width, area.height).Around(ui::Center, area.Center());
  }

  // The tail shows, out of the edge of the bubble that faces the target, and stops short of the target.
  static void ExpectTailOn(const ui::Builder& bubble, Rect aim) {
    const Node& tail = *bubble.GetNode().Find("Tail");
    const Rect own = bubble.GetRect().WorldBounds();
    EXPECT_TRUE(own.Intersection(aim).Empty()) << "the bubble lies over its target";
    ASSERT_TRUE(tail.ActiveInHierarchy()) << "no tail beside the target";
    const Rect drawn = kit::DrawnArea(tail).value();
    EXPECT_FALSE(drawn.Intersection(own).Empty()) << "the tail stands off its bubble";
    EXPECT_TRUE(drawn.Intersection(aim).Empty()) << "the tail lies over its target";
    const Rect gap = own.Union(aim);
    EXPECT_TRUE(gap.Intersection(drawn) == drawn) << "the tail points away from its target";
  }
};

// Over the veil that comes up where no place near its target hides nothing, its tail lies over what the veil dims, as
// the bubble does: marks all about the target, in the room where the tail lies and the bubble does not.
TEST_F(TooltipStand, OverAVeilItsTailLiesOverWhatTheVeilDims) {
  Screen().Box("Target").Size(TargetSide).Around(ui::Center, TargetAt);
  Picture({-500, -1150, 1000, 2300});
  constexpr float Into = 18, Thick = 16, Long = 240;
  const Rect target = TargetArea();
  for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
    const Vec2 middle = TargetAt + way * (TargetSide / 2 + Into + Thick / 2);
    const Vec2 size = way.x != 0 ? Vec2{Thick, Long} : Vec2{Long, Thick};
    Picture({middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y});
  }
  const ui::Builder bubble = Bubble();
  Step();

  bubble.Get<kit::TooltipView>().PointAt(target);
  Step();

  ASSERT_TRUE(bubble.Get<kit::Floating>().Veil()) << "no veil where nothing is free";
  ExpectTailOn(bubble, target);
}

// Where the nearest clear place stands too near its target for the tail, a band just under it, the tooltip stands
// where its tail reaches the target instead, over a veil; what it speaks of still shows.
TEST_F(TooltipStand, WhereTheNearestClearPlaceIsTooNearForItsTailItStandsWhereTheTailReaches) {
  Screen().Box("Target").Size(TargetSide).Around(ui::Center, TargetAt);
  const ui::Builder bubble = Bubble();
  Step();
  const float height = bubble.GetRect().Size().y;
  const Rect target = TargetArea();
  // Room for the bubble and a step or so around it, no more, from the target's lower edge down.
  const float top = target.y, bottom = top - (height + TailRoom - 4);
  Picture({-500, top, 1000, 1150 - top});
  Picture({-500, -1150, 1000, bottom + 1150});
  bubble.GetNode().SetSiblingIndex(Screen().GetNode().ChildCount() - 1);
  Step();

  bubble.Get<kit::TooltipView>().PointAt(target);
  Step();

  ExpectTailOn(bubble, target);
  EXPECT_TRUE(bubble.Get<kit::Floating>().Veil()) << "it hides what shows, and no veil dims it";
}

// One that speaks of a point speaks of what stands there, as a reward of the foe that stood there: its bubble stands
// clear of that, and its tail points into it.
TEST_F(TooltipStand, AtAPointItsTailPointsIntoWhatStandsThere) {
  constexpr Rect Foe{-200, -150, 400, 300};
  Picture(Foe);
  const ui::Builder bubble = Bubble();
  Step();
  const Vec2 where{0, Foe.y + 50};

  bubble.Get<kit::TooltipView>().PointAt(Rect{where.x, where.y, 0, 0});
  Step();

  const Rect own = bubble.GetRect().WorldBounds();
  EXPECT_TRUE(own.Intersection(Foe).Empty()) << "the bubble hides what it speaks of";
  EXPECT_FALSE(bubble.Get<kit::Floating>().Veil()) << "a veil where room is free";
  const Node& tail = *bubble.GetNode().Find("Tail");
  ASSERT_TRUE(tail.ActiveInHierarchy()) << "no tail at the point";
  const Rect drawn = kit::DrawnArea(tail).value();
  EXPECT_FALSE(drawn.Intersection(Foe).Empty()) << "the tail does not reach what stands at the point";
  EXPECT_FALSE(drawn.Intersection(own).Empty()) << "the tail stands off its bubble";
}

INSTANTIATE_TEST_SUITE_P(Sides, TooltipTail,
                         testing::Values(Room{"Above", Vec2{0, 1}}, Room{"Below", Vec2{0, -1}},
                                         Room{"Right", Vec2{1, 0}}, Room{"Left", Vec2{-1, 0}}, Room{"None"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace bw::UI
