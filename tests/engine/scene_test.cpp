/*
 * Checks the life of nodes and components: when hooks run, when destruction takes effect, how an
 * exception in an update is contained, how a pose survives a new parent, and how the container
 * wires objects. A probe component writes each of its hooks into a string owned by the test, so a
 * whole life can be compared as one line of text.
 */
#include <gmock/gmock.h>

#include "engine/async/wait.h"
#include "engine/scene/prefab.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

struct Probe : Component {
  explicit Probe(std::string& trace) : trace(trace) {}
  // Records the number of children, which shows whether the node was already complete when the
  // hook ran.
  void OnCreate() override { trace += "create(" + std::to_string(GetNode().ChildCount()) + ") "; }
  void OnEnable() override { trace += "enable "; }
  void OnStart() override { trace += "start "; }
  void OnUpdate() override { trace += "update "; }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }
  Task<> Sleep() { co_await Delay(10); }
  std::string& trace;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTemplateIsWhole) {
  std::string trace;
  const Prefab prefab{"Probe", "", [&](Node& node) {
                        node.Add<Probe>(trace);
                        // Added after the probe, yet create(1) counts it: the hook is held back
                        // until the whole template is built.
                        node.AddChild("Late");
                      }};
  Node& node = prefab.Instantiate(Stage::Root());
  Step();
  node.SetActive(false);
  Step();
  node.SetActive(true);
  // Destroyed before the frame runs, the node still gets that frame's update. Start does not come
  // a second time, and the second step shows that nothing follows destroy.
  node.Destroy();
  Step(2);
  EXPECT_EQ(trace, "create(1) enable start update disable enable update disable destroy ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameThenEndsTasksAndReferences) {
  std::string trace;
  Node& parent = Stage::Root().AddChild("Parent");
  const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(trace);
  const Task<> sleep = probe->Sleep();
  probe->GetNode().Destroy();
  // Both the child and its parent are now marked in the same frame, which must not destroy the
  // child twice.
  parent.Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_FALSE(probe);
  // An expired reference throws on use instead of reaching a component that is gone.
  EXPECT_THROW(probe->Sleep(), std::logic_error);
  EXPECT_THROW(sleep.Result(), Cancelled);
}

TEST_F(SceneTest, AFaultyUpdateIsLoggedAndTheFrameGoesOn) {
  struct Faulty : Component {
    void OnUpdate() override { throw std::runtime_error("oops"); }
  };
  std::string trace;
  Node& node = Stage::Root().AddChild("Node");
  // Added before the probe, so the exception comes first and the probe's update shows that the
  // frame went on.
  node.Add<Faulty>();
  node.Add<Probe>(trace);
  Step();
  // The probe writes to the local string even while it is being destroyed, so the node must go
  // before the string does.
  stage.Clear();
  EXPECT_THAT(trace, testing::HasSubstr("update"));
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredParent) {
  Node& parent = Stage::Root().AddChild("Parent");
  parent.SetLocalPosition({100, 50});
  // Mirrors without skewing, since both factors have the same magnitude. A local pose that gives
  // the old world pose therefore exists.
  parent.SetLocalScale({-2, 2});
  parent.SetLocalRotation(30);
  Node& node = Stage::Root().AddChild("Node");
  node.SetLocalPosition({7, 9});
  node.SetLocalRotation(45);
  const Vec2 corner = node.ToWorld({10, 20});
  node.SetParent(parent);
  EXPECT_LT(Distance(node.ToWorld({10, 20}), corner), 1e-3f);
  // Hanging a parent under its own child would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(node), std::logic_error);
}

struct Hen;
struct Egg : IInitializable {
  void Initialize() override { ++initialised; }
  Inject<Hen> hen;
  int initialised = 0;
};
struct Hen : Scoped {
  Inject<Egg> egg;
};

TEST_F(SceneTest, TheContainerResolvesCirclesAndNamesWhatIsUnbound) {
  container.BindInterfacesAndSelf<Egg>();
  container.BindSelf<Hen>();
  container.Build();
  // Goes round the circle and back to the same egg, which was initialised exactly once.
  EXPECT_EQ(Resolve<Egg>().hen->egg->initialised, 1);
  EXPECT_THAT([] { Resolve<Probe>(); }, testing::ThrowsMessage<std::logic_error>("Nothing is bound to Probe"));
}

}  // namespace
}  // namespace bw
