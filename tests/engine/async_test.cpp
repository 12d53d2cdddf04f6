/*
 * Exercises tasks, delays, cancellation and worker threads by stepping frames by hand. Actors
 * await tasks and write to a shared trace when they resume and when they leave, so the order of
 * events can be compared as text. A task belongs to the object whose method runs it: when that
 * object goes, the task is unwound and those who await it see Cancelled.
 */
#include <gmock/gmock.h>

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/core/ptr.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;
using AsyncTest = EngineTest;

struct Actor : Scoped {
  explicit Actor(Trace& trace) : trace(trace) {}

  Task<int> Await(Task<> other) {
    // Runs however the coroutine ends, while "resumed" is written only when the awaited task
    // succeeded. A cancelled call therefore leaves one line and a finished one two.
    Finally leave([this] { trace.push_back("left " + name); });
    co_await other;
    trace.push_back("resumed " + name);
    co_return 7;
  }
  Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Trace& trace;
  // Too long to be stored inside the string object. The lambda in Await reads it while unwinding,
  // so a task that outlived the members of its actor would touch freed memory.
  std::string name = "an actor whose name lives on the heap";
};

TEST_F(AsyncTest, RunsEagerlyAndResumesEveryWaiterInOrder) {
  Trace trace;
  Actor a(trace), b(trace);
  a.name = "a";
  b.name = "b";
  // An empty task counts as done, so the call runs to its end without a frame passing.
  EXPECT_EQ(a.Await(Task<>()).Result(), 7);

  trace.clear();
  const Task<> delay = Delay(0.1f);
  a.Await(delay);
  b.Await(delay);
  // Five steps are too few and the sixth ends the delay. The first waiter then finishes entirely
  // before the second resumes.
  Step(5);
  EXPECT_TRUE(trace.empty());
  Step();
  EXPECT_THAT(trace, ElementsAre("resumed a", "left a", "resumed b", "left b"));
}

TEST_F(AsyncTest, AnObjectThatGoesUnwindsItsTasksFirstAndLeavesOthersRunning) {
  Trace trace;
  Actor bystander(trace), watcher(trace);
  auto doomed = Make<Actor>(trace);
  const Task<int> foreign = bystander.Await(Delay(1));
  // A chain of three: the watcher waits for the doomed actor, which waits for the bystander.
  const Task<int> watching = watcher.Await(doomed->Await(foreign));

  doomed.reset();
  // One line each from the doomed actor and its watcher, both leaving without having resumed. The
  // bystander's task, though awaited by them, goes on.
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_THROW(watching.Result(), Cancelled);
  Wait(1);
  EXPECT_TRUE(foreign.Succeeded());
}

TEST_F(AsyncTest, AWaiterMayEndALaterWaiterOfTheSameTask) {
  Trace trace;
  auto victim = std::make_unique<Actor>(trace);
  TaskSource<> source;
  // Registered before the victim starts to wait, so it runs first and destroys an object whose own
  // waiter is still due in the same round.
  source.GetTask().State()->WhenDone([&] { victim.reset(); });
  const Task<int> task = victim->Await(source.GetTask());
  source.SetResult();
  EXPECT_THROW(task.Result(), Cancelled);
}

TEST_F(AsyncTest, OnlyFailuresThatNobodyTookAreLogged) {
  Trace trace;
  Actor actor(trace);
  const Task<int> awaited = actor.Await(actor.Fail());
  // Nobody awaits this one, so its error is logged. The failure above is handed to its waiter and
  // must not be logged too.
  actor.Fail();
  Step();
  EXPECT_THROW(awaited.Result(), std::runtime_error);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(AsyncTest, ConditionsAreFirstTestedNextFrameAndForgottenWithTheirWaiter) {
  Trace trace;
  int tests = 0;
  auto actor = std::make_unique<Actor>(trace);
  actor->Await(WhenAll({WaitUntil([&] { return ++tests > 100; }), Delay(1)}));
  EXPECT_EQ(tests, 0);
  Step();
  // With the waiter gone the condition must not be tested again, as what it captured may be gone
  // as well. The count stays at 1 over three more frames.
  actor.reset();
  Step(3);
  EXPECT_EQ(tests, 1);
}

TEST_F(AsyncTest, AnAbandonedSourceAndATimeOutCancelTheirWaiters) {
  // The source is destroyed at the end of this line without a result, so its task can never finish
  // and is cancelled.
  const Task<> abandoned = TaskSource<>().GetTask();
  EXPECT_THROW(abandoned.Result(), Cancelled);

  // With game time stopped, the delay cannot end by itself. The time-out runs on real time and
  // still cancels it after half a second.
  Time::SetScale(0);
  CancellationSource source;
  source.CancelAfter(0.5f);
  const Task<> slow = Delay(0.1f, source.Token());
  Wait(0.5f);
  EXPECT_THROW(slow.Result(), Cancelled);
}

using WorkerThreads = EngineTest;

TEST_F(WorkerThreads, BringResultsAndErrorsBackToTheMainThread) {
  const auto answer = RunOnWorker([] { return std::this_thread::get_id(); });
  const auto failure = RunOnWorker([] { throw std::runtime_error("disk"); });
  // However fast the worker is, its result arrives only during a step, so code on the main thread
  // never sees a task finish halfway through a frame.
  EXPECT_FALSE(answer.Done());
  Step();
  EXPECT_NE(answer.Result(), std::this_thread::get_id());
  EXPECT_THROW(failure.Result(), std::runtime_error);
}

}  // namespace
}  // namespace bw
