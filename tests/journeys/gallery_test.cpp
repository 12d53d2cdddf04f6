#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

constexpr size_t DrawCallBudget = 40;

TEST(Gallery, EverySceneIsReachedWithoutAnErrorAndWithinTheDrawCallBudget) {
  for (const Scene& scene : FindScenes()) {
    SCOPED_TRACE(scene.Name);
    Driver game({.Program = scene.Program(), .Tutorials = scene.Tutorials});
    EXPECT_NO_THROW(scene.SetUp(game));
    EXPECT_LE(game.BuildFrame().Batches().size(), DrawCallBudget);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace bw::gallery
