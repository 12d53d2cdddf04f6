/*
 * Runs the frame-driven parts of the shell against a stepped loop: queued tasks, dispatched
 * callbacks, tweens, a bone follower, vibration and deferred actions. Step and Wait move time
 * forward, so a result can be checked both before and after the frame that should produce it.
 * Strings and vectors filled by callbacks record the order of calls, which the expectations
 * compare as a whole. The action tests add a fixture that is itself the blocker the service
 * consults.
 */
#include <gmock/gmock.h>

#include "engine/async/wait.h"
#include "engine/platform/device.h"
#include "engine/rig/rig.h"
#include "shell/device/vibration_controller.h"
#include "shell/frame/coroutine_helper.h"
#include "shell/popups/action_service.h"
#include "shell/scenes/scene_flow_manager.h"
#include "shell/tweens/animation_helpers.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "shell/util/task_queue.h"
#include "shell/util/wait_handle.h"
#include "state/state_test.h"
#include "ui/views/view_manager.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using Frames = EngineTest;

TEST_F(Frames, QueuedJobsNeverOverlapAndAFailureHoldsNobodyUp) {
  TaskQueue queue;
  std::string started;
  const TaskSource<int> slow;
  // The comma operator records the start and then returns the pending task, so this job occupies
  // the queue until slow is settled.
  const Task<int> a = queue.Enqueue([&] { return started += "a", slow.GetTask(); });
  const Task<> b = queue.Enqueue([&]() -> Task<> { throw std::runtime_error(started += "b"); });
  // Cancelling the returned task does not take the job out of the queue: "c" is still expected
  // among the started ones.
  queue.Enqueue([&] { return started += "c", Task<>(); }).Cancel();
  queue.Enqueue([&] { return started += "d", Task<>(); });
  // Enqueue starts nothing by itself, not even the first job of an empty queue; that takes a
  // frame.
  EXPECT_EQ(started, "");
  Step(10);
  EXPECT_EQ(started, "a");

  slow.SetResult(7);
  Step(10);
  EXPECT_EQ(started, "abcd");
  EXPECT_EQ(a.Result(), 7);
  EXPECT_THROW(b.Result(), std::runtime_error);
}

TEST_F(Frames, OneDispatchedActionRunsInAFrameAndAConditionWaitsItsTurnToGo) {
  CoroutineHelper helper;
  std::string calls;
  helper.AddToDispatch([&] { calls += "1"; });
  helper.AddToDispatch([&] { calls += "2"; });
  helper.UpdateFuncs.push_back(Make<std::function<bool()>>([&] { return calls += "?", true; }));
  Step(6);
  // The two actions never share a frame, and the condition is asked between them. It returns true
  // at its first call and is still asked twice more.
  EXPECT_EQ(calls, "?1?2?");
}

TEST_F(Frames, AnUpdatableIsCalledOnceAFrameForAsLongAsItLives) {
  struct Ticker : Scoped, IGlobalUpdatable {
    explicit Ticker(int& count) : Count(count) {}
    void GlobalUpdate() override { ++Count; }
    int& Count;
  };
  CoroutineHelper helper;
  int count = 0;
  auto ticker = std::make_unique<Ticker>(count);
  helper.AddToGlobalUpdate(*ticker);
  // The second registration must have no effect: two frames give a count of 2, not 4.
  helper.AddToGlobalUpdate(*ticker);
  Step(2);
  // Destroying the object is enough to end its updates; nothing unregisters it by hand. The
  // counter is a local declared earlier, so it outlives the ticker that refers to it.
  ticker.reset();
  Step();
  EXPECT_EQ(count, 2);
}

TEST_F(Frames, ASignalFromAnotherThreadIsAwaitedUntilItsTimeOut) {
  std::promise<void> signal;
  const std::shared_future<void> handle = signal.get_future();
  const Task<> patient = WaitHandleExtensions::AsTask(handle), hasty = WaitHandleExtensions::AsTask(handle, 0.1f);
  // 0.2 seconds is past hasty's limit of 0.1, so hasty has ended before the signal is set. patient
  // has no limit and goes on waiting.
  Wait(0.2f);
  // Joining in the same statement guarantees that the signal is set before the next frame looks
  // for it.
  std::jthread([&] { signal.set_value(); }).join();
  Step();
  EXPECT_TRUE(patient.Succeeded());
  EXPECT_THROW(hasty.Result(), Cancelled);
}

TEST_F(Frames, AChangeReportsEveryFrameAndEndsExactly) {
  std::vector<float> values;
  ReadyToUseAnimations::CoroutineChange(scope, 10, 20, 1, [&](float value) { values.push_back(value); });
  for (int frame = 0; frame < 6; ++frame) loop.Step(0.25f);
  // A quarter of a second moves the value by (20 - 10) * 0.25 = 2.5. The start value is reported
  // as well, the last one is exactly 20, and the spare frame adds nothing.
  EXPECT_THAT(values, ElementsAre(10, 12.5f, 15, 17.5f, 20));
}

TEST_F(Frames, PresetsPassThroughTheirKeyPositions) {
  Node& node = Stage::Root().AddChild("Button");
  node.SetLocalPosition({0, 100});
  const auto expectHeights = [&](std::vector<std::pair<float, float>> keys) {
    for (const auto& [seconds, y] : keys) {
      // Each key holds the seconds since the previous key, not since the start, and is taken as
      // one long frame.
      loop.Step(seconds);
      EXPECT_NEAR(node.LocalPosition().y, y, 0.01f);
    }
  };
  ReadyToUseAnimations::DoJumpingSequence(node);
  expectHeights({{0.2f, 92.5f}, {0.3f, 130}, {0.3f, 100}, {0.3f, 100}});
  EXPECT_EQ(node.LocalScale(), (Vec2{1, 1}));

  ReadyToUseAnimations::DoWindowVerticalSlideUp(node, 0, 0.45f);
  // The window jumps to its starting height inside the call, before any frame; otherwise it would
  // show at its resting place first.
  EXPECT_EQ(node.LocalPosition().y, -1300);
  expectHeights({{0.3f, 150}, {0.2f, 100}});
  ReadyToUseAnimations::DoWindowVerticalSlideDown(node, 0, 0.45f);
  // 0.15 + 0.31 = 0.46 seconds, just past the 0.45 passed in, so the last key reads the final
  // height.
  expectHeights({{0.15f, 150}, {0.31f, -1200}});
}

TEST_F(Frames, AWatchedTweenTellsOnlyOfAnEarlyEnd) {
  Node& node = Stage::Root().AddChild("Button");
  Tween finished = tween::Scale(node, 2, 0.1f), killed = tween::LocalMoveY(node, 100, 10);
  for (Tween* each : {&finished, &killed}) TweenExtensions::DebugKilling(*each, true);
  // Long enough for the 0.1-second tween to finish, while the 10-second one is still running when
  // it is killed below.
  Wait(0.5f);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  killed.Kill();
  Step();
  // The fragment is Russian for "Tween was killed prematurely!" and has to match the logged text
  // exactly.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Tween был убит преждевременно!")));
}

TEST_F(Frames, AFollowerKeepsItsDistanceFromItsBone) {
  Node &figure = Stage::Root().AddChild("Hero"), &hat = Stage::Root().AddChild("Hat");
  hat.SetPosition({5, 300});
  // The follower takes its offset here, so the hat must already be in place and the figure not yet
  // moved. Moving the figure by 40 then carries the hat from 5 to 45.
  const BoneFollower follower(hat, figure.Add<Rig>("hero"), "head");
  figure.SetPosition({40, 0});
  follower.UpdatePosition();
  EXPECT_NEAR(hat.Position().x, 45, 0.01f);
  EXPECT_NEAR(hat.Position().y, 300, 0.01f);
}

struct CountingVibrator : IVibrator {
  bool HasVibrator() const override { return true; }
  void Vibrate(int64_t milliseconds) override { Pulses.push_back(milliseconds); }
  // Patterns are not recorded, so Pulses holds single pulses only.
  void Vibrate(std::span<const int64_t>, int) override {}
  void Cancel() override {}
  std::vector<int64_t> Pulses;
};

using Vibration = StateTest;

TEST_F(Vibration, OnePulseAtATimeAndOnlyWhileThePlayerWantsIt) {
  CountingVibrator vibrator;
  container.BindInstance<IVibrator>(vibrator);
  container.BindInterfacesAndSelf<VibrationController>();
  container.Build();
  Users().Init();
  LifecycleEvents::OnInit();

  const auto askForFrames = [this](int frames) {
    // The comma in the increment runs one frame after each request.
    for (int frame = 0; frame < frames; ++frame, Step()) Resolve<VibrationController>().Vibrate();
  };
  askForFrames(6);
  User().SetIsActiveVibration(false);
  askForFrames(6);
  // Twelve requests give two pulses: repeats that come too soon are dropped, and switching the
  // setting off adds none.
  EXPECT_THAT(vibrator.Pulses, ElementsAre(35, 35));
}

class DeferredActions : public StateTest, protected IActionBlocker {
 protected:
  // Not done in the constructor, because a test may have to set a preference before the service is
  // built.
  void Start() {
    container.BindInterface<UI::IViewManager, UI::ViewManager>();
    container.BindInterface<ISceneFlowManager, SceneFlowManager>().From(
        [] { return std::make_unique<SceneFlowManager>(Stage::Root()); });
    container.BindInstance<IActionBlocker>(*this);
    container.BindInterfacesAndSelf<ActionService>();
    container.Build();
    // Queued before OnInit, and no test finds a '-' in released: initialization starts with an
    // empty queue.
    Add('-', {Priority::Offers});
    LifecycleEvents::OnInit();
  }
  void Add(char name, GameAction action) {
    action.Action = [this, name] { name == '!' ? throw std::runtime_error("boom") : released += name; };
    GlobalActionService::AddAction(action);
  }
  bool BlocksActions() const override { return busy; }

  bool busy = false;
  std::string released;
};

TEST_F(DeferredActions, WaitUntilThePlayerIsFreeAndThenComeByPriorityWithAPauseBetween) {
  Start();
  busy = true;
  Add('0', {Priority::None});
  Add('c', {.Priority = Priority::Offers, .MultiplyAction = true});
  Add('!', {.Priority = Priority::Offers, .MultiplyAction = true});
  Add('d', {.Priority = Priority::Offers, .MultiplyAction = true});
  Add('b', {Priority::Discord});
  Add('a', {Priority::MechanicUnlock});
  // Same priority as 'a' but without MultiplyAction, so it is refused while 'a' is waiting; c, !
  // and d share a priority because they set that flag.
  Add('x', {Priority::MechanicUnlock});
  Wait(1);
  busy = false;
  // The focus block is raised as the blocker lets go, which shows that either one alone holds
  // everything back.
  Resolve<ActionService>().SetBlockByFocus(true);
  Wait(1);
  EXPECT_EQ(released, "");

  Resolve<ActionService>().SetBlockByFocus(false);
  while (released.empty()) Step();
  // Five more frames release nothing further, so there is a pause between two actions.
  Step(5);
  EXPECT_EQ(released, "a");
  Wait(1);
  EXPECT_EQ(released, "abcd");
  // The failing action is reported and 'd' still follows it. '0', with Priority::None, is never
  // released.
  EXPECT_THAT(TakeErrors(), ElementsAre("Action system exception! boom"));
}

TEST_F(DeferredActions, OnlyTwoLimitedOnesComeAndAnUrgentOneFollowsTheLastWindowAtOnce) {
  Start();
  // Three equal limited actions: 'x' is one too many and is dropped, while 'c', which carries no
  // limit, still comes.
  for (const char name : {'a', 'b', 'x'}) Add(name, {Priority::Offers, "", {}, true, true});
  Add('c', {.Priority = Priority::Offers, .MultiplyAction = true});
  Wait(1);
  EXPECT_EQ(released, "abc");

  Add('d', {.Priority = Priority::Discord, .CanInvokeWithoutDelay = true});
  // No frame is stepped before the check, so 'd' must run inside this very call.
  Resolve<UI::IViewManager>().WindowsQueueCompleted();
  EXPECT_EQ(released, "abcd");
}

TEST_F(DeferredActions, CanBeSwitchedOff) {
  // Has to precede Start, which builds and initializes the service.
  preferences.SetInt("ActionsEnabled", 2);
  Start();
  Add('a', {Priority::Offers});
  Wait(1);
  EXPECT_EQ(released, "");
}

}  // namespace
}  // namespace bw::Core
