/*
 * Asks the shared Resources() service for groups, scenes and single assets, moves the game on with
 * Step or Wait, and checks what is loaded, what was logged and what failed. A group stays as long
 * as some source or scene holds it and for ten seconds after, so the tests pair each release with
 * a wait on one side or the other of that limit. TakeErrors compares the complaints that a lookup
 * is expected to leave.
 */
#include "state/state_test.h"

namespace bw::Core {
namespace {

using enum ResourceGroup;
using testing::ElementsAre;
using testing::HasSubstr;

class ResourceGroups : public StateTest {
 protected:
  static bool Loaded(ResourceGroup group) { return Resources().IsResourceGroupLoaded(group); }
};

TEST_F(ResourceGroups, QueuedGroupsLoadOneAtATimeLowestOrderFirst) {
  const LocalResources request = Resources().LoadGroups({vfx, fields}, ResourceSource::Levels);
  Resources().LoadGroups({vfx, cheat}, ResourceSource::Location, "", false, 100);
  const Task<> loading = request.LoadingTask();
  // Both requests name vfx, which is queued once, so three groups wait and not four.
  EXPECT_EQ(Resources().GetAllCurrentLoadingGroups().ResourcesList.size(), 3u);

  Step();
  EXPECT_TRUE(Loaded(cheat));
  Step();
  // The first step went to cheat, so only one of this request's two groups is loaded: 1 / 2 = 0.5.
  EXPECT_EQ(request.Progress(), 0.5f);
  EXPECT_FALSE(loading.Done());
  Step();
  EXPECT_TRUE(loading.Succeeded());
  EXPECT_TRUE(Resources().LoadGroup(vfx, ResourceSource::Levels).LoadingTask().Done());
}

TEST_F(ResourceGroups, AGroupGoesTenRealSecondsAfterItsLastHolderUnlessAskedForAgain) {
  Resources().LoadGroup(fields, ResourceSource::Levels);
  Resources().TryLoad(Scene::Core);
  Step(3);
  Resources().ReleaseGroup(fields, ResourceSource::Levels);
  // Releasing Core in favour of Core, as a restart does, frees nothing, so the scene still holds
  // fields after Levels has let go.
  Resources().TryRelease(Scene::Core, Scene::Core);
  Wait(11);
  EXPECT_TRUE(Resources().IsResourceGroupLoaded({fields, core_icons}));

  Time::SetScale(10);
  Resources().TryRelease(Scene::Core, Scene::Meta);
  Step(9 * 60);
  EXPECT_TRUE(Loaded(fields));
  // Asked for within the ten seconds, core_icons has a holder again and outlives fields, which was
  // released with it.
  Resources().LoadGroup(core_icons, ResourceSource::Location);
  Step(2 * 60);
  EXPECT_FALSE(Loaded(fields));
  EXPECT_TRUE(Loaded(core_icons));
}

// Each run asks for its island as the run scene does, and the home screen comes between runs.
TEST_F(ResourceGroups, TheIslandsOfARunGoWithItButNotWithARestart) {
  const auto playRunOn = [this](ResourceGroup island) {
    Resources().TryLoad(Scene::Core);
    Resources().LoadGroup(island, ResourceSource::Location);
    // The second request comes from the same source, and a single trip home must still undo both.
    Resources().LoadGroup(island, ResourceSource::Location);
    Step(3);
  };
  const auto goHome = [this] {
    Resources().TryLoad(Scene::Meta);
    Resources().TryRelease(Scene::Core, Scene::Meta);
    Wait(11);
  };
  // Levels holds location2 through both runs, so it is the one source left at the end.
  Resources().LoadGroup(location2, ResourceSource::Levels);
  playRunOn(location1);
  Resources().TryRelease(Scene::Core, Scene::Core);
  Wait(11);
  EXPECT_TRUE(Loaded(location1));

  goHome();
  EXPECT_FALSE(Loaded(location1));
  playRunOn(location2);
  Resources().TryRelease(Scene::Meta, Scene::Core);
  Wait(11);
  EXPECT_FALSE(Loaded(location1));
  EXPECT_TRUE(Resources().IsResourceGroupLoaded({location2, core_icons, fields}));
  goHome();
  EXPECT_THAT(Resources().GetResourceGroup(location2)->ReferencesSource, ElementsAre("Levels"));
  EXPECT_TRUE(Loaded(meta_islands));
}

TEST_F(ResourceGroups, ALookupInAGroupThatNobodyAskedForComplainsAndKeepsIt) {
  EXPECT_TRUE(Resources().GetSpriteByName("Gold", core));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Resource name: core, message: Not loaded")));
  Wait(11);
  EXPECT_TRUE(Loaded(core));
  EXPECT_FALSE(Resources().GetSpriteByName("no such", core));
  // The lookup by atlas falls back to another sprite of the group, and throws in a group that has
  // none to give.
  EXPECT_EQ(Resources().GetSpriteByNameInAtlas("no such", core)->Name, "nerfgun");
  EXPECT_THROW(Resources().GetSpriteByNameInAtlas("no such", configs), std::out_of_range);
  EXPECT_THAT(TakeErrors(), ElementsAre("sprite no such not found"));
}

TEST_F(ResourceGroups, TemplatesAreFoundThroughTheirGroupOrByAddress) {
  struct Lamp : Component {};
  struct Wick : Component {};
  templates.Add("Lamp", "heroes_icons", [](Node& node) { node.Add<Lamp>(); });
  FactoryService factory;
  EXPECT_TRUE(factory.CreateNotPreloaded<Lamp>("Lamp", Stage::Root()).Result());
  EXPECT_THROW(Resources().LoadPrefab("Torch").Result(), std::out_of_range);

  Resources().LoadGroup(heroes_icons, ResourceSource::Constant, "", true);
  EXPECT_EQ(factory.Create<Lamp>("Lamp", Stage::Root()).GetNode().Name(), "Lamp");
  // The template is found but carries no Wick, so the result is null.
  EXPECT_FALSE(Resources().InstantiatePrefabByName<Wick>("Lamp", heroes_icons));
  EXPECT_ANY_THROW(factory.Create<Lamp>("Torch", Stage::Root()));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not found resource group for Torch")));
}

TEST_F(ResourceGroups, ASingleAssetIsReleasedOnce) {
  const auto gold = Resources().LoadCachedResource<Sprite>("Icons/Gold.png");
  EXPECT_EQ(gold->Result()->Name, "Gold");
  Resources().ReleaseCachedResource(gold);
  EXPECT_FALSE(gold->Result());
  // The second release changes nothing and only logs the failure.
  Resources().ReleaseCachedResource(gold);
  EXPECT_EQ(Resources().LoadCachedResource<Prefab>("Torch")->ResourceName(), "not found");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Release fail"), HasSubstr("Torch, message: Fail load")));
}

}  // namespace
}  // namespace bw::Core
