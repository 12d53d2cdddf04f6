// Values beside their maxima that read alike until they are given more digits.
#include "drive/staged_fight.h"
#include "gallery/scene.h"
#include "run/level/combat_records.h"

namespace bw::gallery {
namespace {

using drive::StagedFight;
using enum Game::StatName;

// The hero and the enemy, each at a maximum of its own, after one blow each of the size given.
void AfterOneBlowEach(Driver& game, float heroHealth, float heroBlow, float enemyHealth, float enemyBlow) {
  StagedFight fight(game);
  fight.SetHeroStats({{MaxHealth, heroHealth}, {CurrentHealth, heroHealth}, {Damage, heroBlow}});
  fight.Begin({.Stats = {{MaxHealth, enemyHealth}, {Damage, enemyBlow}}});
  Scope scope;
  bool struck = false;
  fight.Run().BattleContext.OnEnemyTurnEnd.Subscribe(scope, [&] { struck = true; });
  game.Until([&] { return struck; }, "the enemy's blow");
  game.Wait(0.5);
}

const Rows<Scene> NumberScenes{
    // A point short of a maximum that needs every digit, and an enemy a tenth of a thousand short of its own.
    {"fight_every_digit", [](Driver& game) { AfterOneBlowEach(game, 11'999, 100, 12'500, 1); }},
    // A point short of a maximum just past a thousand, and an enemy a point short of its maximum.
    {"fight_a_point_short", [](Driver& game) { AfterOneBlowEach(game, 1'049, 1, 11'999, 1); }},
};

}  // namespace
}  // namespace bw::gallery
