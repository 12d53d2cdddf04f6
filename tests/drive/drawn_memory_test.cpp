#include <gtest/gtest.h>

#include "drive/memory.h"
#include "drive/staged_fight.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"

namespace bw::drive {
namespace {

// A software driver draws on threads of its own, behind the game. Nothing but the wait for each frame keeps the frames
// that it has yet to draw, and all that they hold, from piling up. A boss fight at full size is as heavy as frames
// come.
TEST(DrawnMemoryTest, DrawingEveryFramePilesNothingUpInABossFight) {
  constexpr double MostGrowthMegabytes = 40;
  using enum Game::StatName;
  Driver game({.Width = 1080, .Height = 2400, .Draws = true});
  StagedFight fight(game);
  fight.SetHeroStats({{MaxHealth, 100000}, {RageChargeAttack, 0.25f}});
  for (const char* id : {"idFireWeapon1", "idRoundFireball1", "idIceShield1", "idMiasma1", "idRoundShuriken1"})
    fight.Scene().CardsController().TakeCard({.Id = id});
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1000000}}, .BattleType = Game::BattleEnemyType::Boss});
  game.Wait(2);
  const double settled = ResidentMegabytes();
  game.Wait(10);
  EXPECT_LT(ResidentMegabytes() - settled, MostGrowthMegabytes);
}

}  // namespace
}  // namespace bw::drive
