/*
 * Loads every rig in the asset groups and checks those that can fight for the clips and anchor
 * bones that fights need.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/rig/rig_data.h"

namespace bw {
namespace {

void ExpectFitToFight(const RigData& rig) {
  for (const char* clip : {"idle", "run", "attack", "hit", "death"}) EXPECT_TRUE(rig.FindClip(clip)) << clip;
  const auto anchor = [&](std::string_view bone) { return rig.Bones[rig.BoneIndex(bone)].Pivot; };
  EXPECT_GT(anchor("center").y, 0);
  EXPECT_GT(anchor("top").y, anchor("center").y);
  // The product is positive only when both anchors lie on the same side of the figure. An anchor
  // at zero fails too.
  EXPECT_GT(anchor("front").x * anchor("muzzle").x, 0) << "it shoots one way and is attacked from the other";
}

TEST(ShippedRigs, AllLoadAndEveryFighterHasItsClipsAndAnchors) {
  int fighters = 0;
  for (const std::string& group : Assets().Groups()) {
    for (const std::string& name : RigData::NamesIn(group)) {
      SCOPED_TRACE(name);
      const auto rig = RigData::Load(name);
      // Effects and other rigs without parts or a front bone need only load.
      if (rig->Parts.empty() || !rig->FindBone("front")) continue;
      ExpectFitToFight(*rig);
      ++fighters;
    }
  }
  // Keeps the test from passing when the loop found nobody to check.
  EXPECT_GT(fighters, 0);
  ResetAssets();
}

}  // namespace
}  // namespace bw
