/*
 * Checks easing curves, single tweens and sequences by moving one node along x and reading where
 * it stands as frames pass. Linear slides make the expected position plain arithmetic. Sequences
 * string tweens and callbacks along a timeline, and the tests end them in different ways: by
 * running out, by being killed, or by losing a target.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
  float X() const { return node.LocalPosition().x; }
  Tween Slide(float to, float seconds) { return tween::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
  Node& node = Stage::Root().AddChild("Node");
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : EnumValues<Ease>()) {
    float previous = 0;
    for (int i = 0; i <= 2000; ++i) {
      const float value = Evaluate(ease, i / 2000.f);
      // With 2000 steps, even a steep curve moves little from one sample to the next, so a larger
      // difference is a jump.
      EXPECT_NEAR(value, previous, 0.04f) << EnumName(ease);
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  // This curve overshoots its end by a tenth before it settles.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, AFastSequenceFiresEveryCallbackInTheStateOfItsMoment) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  Sequence sequence(scope);
  sequence.AppendCallback(look).Append(Slide(10, 0.2f)).AppendCallback(look);
  sequence.Append(tween::LocalMoveX(node, 5, 0.2f).Relative()).InsertCallback(0.1f, look);
  sequence.SetTimeScale(100).OnComplete(look);
  Step();
  // One frame covers the whole 0.4 seconds. Callbacks still run by their moment and not in the
  // order added: at 0, at 0.1 halfway along the slide, at 0.2, and at the end after the relative
  // 5.
  EXPECT_THAT(seen, ElementsAre(0, 5, 10, 15));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  int rounds = 0;
  Sequence sequence(scope);
  sequence.AppendCallback([&] { ++rounds; }).Append(Slide(10, 0.5f)).SetLoops(Forever);
  Wait(5.25f);
  // Rounds begin at 0, 0.5 and so on up to 5.0, which makes 11, and the last is halfway at 5.25.
  EXPECT_EQ(rounds, 11);
  EXPECT_NEAR(X(), 5, 0.01f);
  // An endless sequence would go on moving the node and spoil what follows.
  sequence.Kill();

  node.SetLocalPosition({});
  Slide(10, 0.5f).SetDelay(1).SetLoops(2, LoopType::Yoyo);
  Wait(1.6f);
  // The delay ends at 1 and the way out at 1.5, so at 1.6 the slide is 0.1 seconds into its way
  // back: 10 - 2 = 8.
  EXPECT_NEAR(X(), 8, 0.01f);
  Wait(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AKilledTweenWakesItsWaiterAndCompletesOnlyWhenAsked) {
  Tween slide = Slide(10, 1);
  const Task<> waiter = slide.GetTask();
  Wait(0.5f);
  tween::KillAll();
  // A waiter is released as if the tween had finished, not cancelled, though the node stays
  // halfway.
  EXPECT_TRUE(waiter.Succeeded());
  EXPECT_NEAR(X(), 5, 0.01f);

  bool completed = false;
  Sequence sequence(scope);
  sequence.Append(Slide(20, 1)).InsertCallback(0.5f, [] { FAIL(); }).SetId("id").OnComplete([&] { completed = true; });
  // Completing sets the end state and runs OnComplete, but skips the callback inserted on the way.
  tween::KillById("id", true);
  EXPECT_TRUE(completed);
  EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, ASequenceSkipsADestroyedTargetAndMayBeKilledByItsOwnCallback) {
  Node& doomed = Stage::Root().AddChild("Doomed");
  Sequence sequence(scope);
  sequence.Append(tween::Scale(doomed, 2, 0.5f)).Append(Slide(10, 0.5f));
  // Once the callback has killed its sequence, the slide to 99 after it must not be applied, even
  // though it takes no time.
  sequence.AppendCallback([&] { sequence.Kill(); }).Append(Slide(99, 0));
  doomed.Destroy();
  Wait(1);
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAlsoWhileTimeStandsStill) {
  Time::SetScale(0);
  node.SetLocalPosition({3, 4});
  // Unscaled tweens go on while the time scale is 0.
  tween::ShakePosition(node, {10, 10}, 1).SetUnscaled();
  tween::PunchScale(node, {0.5f, 0.5f}, 1, 1).SetUnscaled();
  Wait(1.f / 3);
  // A third of the way through, the punch is at its full 0.5 above the scale of 1.
  EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.01f);
  Wait(1);
  EXPECT_EQ(node.LocalPosition(), (Vec2{3, 4}));
  EXPECT_EQ(node.LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace bw
