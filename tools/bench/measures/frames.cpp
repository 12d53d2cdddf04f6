/*
 * Stages one boss fight and reports the 99th percentile of the thread's processor time for a
 * frame, its step and draw list together.
 */
#include "bench/measure.h"
#include "drive/staged_fight.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"

namespace bw::bench {
namespace {

constexpr int Frames = 3000;

// Update, layout and draw list, in a boss fight with ten abilities that neither side can win in the time.
double BossFightFrameMicroseconds() {
  using enum Game::StatName;
  drive::Driver game;
  drive::StagedFight fight(game);
  fight.SetHeroStats({{MaxHealth, 100000}, {RageChargeAttack, 0.25f}});
  for (const char* id : {"idFireWeapon1", "idFireWeapon2", "idRoundFireball1", "idFireballCount1", "idIceShield1",
                         "idMiasma1", "idHex1", "idRoundShuriken1", "idKeenEye1", "idBloodCurse1"}) {
    fight.Scene().CardsController().TakeCard({.Id = id});
  }
  fight.Begin({.ViewType = "old_millhelm", .Stats = {{MaxHealth, 1000000}}, .BattleType = Game::BattleEnemyType::Boss});

  std::vector<double> samples;
  // Should the fight end early, the figure comes from the frames taken until then.
  for (int frame = 0; frame < Frames && !fight.IsOver(); ++frame) {
    const double began = ThreadSeconds();
    game.Step();
    game.BuildFrame();
    samples.push_back((ThreadSeconds() - began) * 1e6);
  }
  // With all 3000 samples the rank is 2970, index 2969, so the thirty slowest frames lie beyond
  // the figure.
  return Percentile(std::move(samples), 0.99);
}

const Rows<Measure> FrameMeasures{{"frame_p99_us", BossFightFrameMicroseconds}};

}  // namespace
}  // namespace bw::bench
