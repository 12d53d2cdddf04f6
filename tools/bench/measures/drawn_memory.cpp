#include "bench/measure.h"
#include "drive/bot.h"
#include "drive/memory.h"
#include "drive/staged_fight.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"

namespace bw::bench {
namespace {

// Long enough for every kind of screen to have come and gone a few times, and for a cache without a bound to show.
constexpr int SessionRuns = 8;

// The bot plays with every frame drawn, as in a window, where the driver's copies of the pages live.
double DrawnMegabytesAfter(int runs) {
  drive::Driver game({.Draws = true});
  drive::Bot(game).Play(runs);
  return drive::ResidentMegabytes();
}

// A software driver draws on threads of its own, behind the game. Nothing but the wait for each frame keeps the frames
// that it has yet to draw, and all that they hold, from piling up. At full size, in a boss fight with every skill
// flying, where frames are as heavy as they come: what the process grows by over ten seconds, once two have settled it.
double DrawnFightGrowthMegabytes() {
  using enum Game::StatName;
  drive::Driver game({.Width = 1080, .Height = 2400, .Draws = true});
  drive::StagedFight fight(game);
  fight.SetHeroStats({{MaxHealth, 100000}, {RageChargeAttack, 0.25f}});
  for (const char* id : {"idFireWeapon1", "idRoundFireball1", "idIceShield1", "idMiasma1", "idRoundShuriken1"})
    fight.Scene().CardsController().TakeCard({.Id = id});
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1000000}}, .BattleType = Game::BattleEnemyType::Boss});
  game.Wait(2);
  const double settled = drive::ResidentMegabytes();
  game.Wait(10);
  return drive::ResidentMegabytes() - settled;
}

const Rows<Measure> DrawnMemoryMeasures{
    {"drawn_rss_mb_first_run", [] { return DrawnMegabytesAfter(1); }},
    {"drawn_rss_mb_end", [] { return DrawnMegabytesAfter(SessionRuns); }},
    {"drawn_fight_growth_mb", DrawnFightGrowthMegabytes},
};

}  // namespace
}  // namespace bw::bench
