// A tooltip stands beside what it points at, on whichever side has room, and shows its tail there, coming out of the
// edge that faces its target and reaching towards it; where no side has room, it stands on its first side, above, over
// a veil that dims what it would hide, and points at its target from there.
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

INSTANTIATE_TEST_SUITE_P(Sides, TooltipTail,
                         testing::Values(Room{"Above", Vec2{0, 1}}, Room{"Below", Vec2{0, -1}},
                                         Room{"Right", Vec2{1, 0}}, Room{"Left", Vec2{-1, 0}}, Room{"None"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace bw::UI
