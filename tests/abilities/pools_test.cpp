#include <gmock/gmock.h>

#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/projectile.h"
#include "abilities/effects/vfx.h"
#include "engine/core/enum.h"
#include "support/engine_test.h"

namespace bw::Game {
namespace {

class Pools : public EngineTest {
 protected:
  // The pool holders under the manager's root.
  int PoolCount() const {
    int count = 0;
    for (int i = 0; i < root->ChildCount(); ++i) count += root->Child(i).Name() == "Pool";
    return count;
  }

  PoolManager pools{{}, Stage::Root()};
  Node* root = Stage::Root().Find("Pools");
  const Prefab orc{"Orc", "", [](Node& node) { node.Add<WarriorEnemy>(); }};
};

// A view is handed out without a pool, and the pool that its return makes copies the template that the view came from.
TEST_F(Pools, AnEnemyPoolIsMadeByTheFirstReturnOfItsName) {
  BaseEnemy& first = pools.GetEnemy("Orc", orc);
  EXPECT_EQ(first.GetNode().Name(), "Orc");
  EXPECT_EQ(PoolCount(), 0);

  pools.ReturnEnemy("Orc", first);
  EXPECT_EQ(PoolCount(), 1);
  EXPECT_EQ(&pools.GetEnemy("Orc", orc), &first);

  const Prefab other{"Other", "", [](Node& node) { node.Add<WarriorEnemy>(); }};
  BaseEnemy& copy = pools.GetEnemy("Orc", other);
  EXPECT_EQ(copy.GetNode().Name(), "Orc");
  EXPECT_EQ(copy.GetNode().Parent()->Name(), "Pool");
  EXPECT_EQ(PoolCount(), 1);
}

// Every kind of effect and projectile, asked for twice without a pool: nothing is thrown, and each is logged once.
TEST_F(Pools, AKindWithoutAPoolIsLoggedOnceAndIgnored) {
  const Prefab stone{"Stone", "", [](Node& node) { node.Add<BaseProjectile>(); }};
  BaseProjectile& parked = stone.Instantiate<BaseProjectile>(Stage::Root());
  const Prefab spark{"Spark", "", [](Node& node) { node.Add<BaseVfx>(); }};
  BaseVfx& shown = spark.Instantiate<BaseVfx>(Stage::Root());

  const std::vector<VFXType> effects = EnumValues<VFXType>();
  const std::vector<ProjectileType> projectiles = EnumValues<ProjectileType>();
  for (int round = 0; round < 2; ++round) {
    for (const VFXType type : effects) {
      EXPECT_EQ(pools.GetVfx(type), nullptr);
      pools.ReturnVfx(type, shown);
    }
    for (const ProjectileType type : projectiles) {
      EXPECT_EQ(pools.GetProjectile(type), nullptr);
      pools.ReturnProjectile(type, parked);
    }
  }
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_EQ(errors.size(), effects.size() + projectiles.size());
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("There is no pool of the projectile Stone")));
  EXPECT_EQ(PoolCount(), 0);
}

}  // namespace
}  // namespace bw::Game
