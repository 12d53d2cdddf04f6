#include "drive/memory.h"
#include "drive/staged_fight.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "support/journey_test.h"

namespace bw::Game {
namespace {

using enum StatName;

// At full size, where the frames of a boss fight are as heavy as frames come.
class DrawnFight : public JourneyTest {
 protected:
  DrawnFight() : JourneyTest({.Width = 1080, .Height = 2400, .Draws = true}) {}

  drive::StagedFight fight{game};
};

// A software driver draws on threads of its own, behind the game. Nothing but the wait for each frame keeps the frames
// that it has yet to draw, and all that they hold, from piling up.
TEST_F(DrawnFight, DrawingEveryFramePilesNothingUp) {
  constexpr double MostGrowthMegabytes = 40;
  fight.SetHeroStats({{MaxHealth, 100000}, {RageChargeAttack, 0.25f}});
  for (const char* id : {"idFireWeapon1", "idRoundFireball1", "idIceShield1", "idMiasma1", "idRoundShuriken1"})
    fight.Scene().CardsController().TakeCard({.Id = id});
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1000000}}, .BattleType = BattleEnemyType::Boss});
  game.Wait(2);
  const double settled = drive::ResidentMegabytes();
  game.Wait(10);
  EXPECT_LT(drive::ResidentMegabytes() - settled, MostGrowthMegabytes);
}

}  // namespace
}  // namespace bw::Game
