#include <random>

#include "abilities/characters/character_view.h"
#include "bench/measure.h"
#include "drive/staged_fight.h"
#include "run_ui/overlays/status_panel.h"

namespace bw::bench {
namespace {

// A staged fight's step, on average, while that many words rise at once over fighters that crowd the stage: one panel
// a word, each shown anew as the last fades, so that they keep meeting and making way.
double FightWordsMicroseconds(int words) {
  constexpr int Frames = 1200;
  constexpr double WordSeconds = 1.7;
  drive::Driver game;
  drive::StagedFight fight(game);
  fight.SetHeroStats({{Game::StatName::MaxHealth, 100000}});
  const auto enemy = fight.Begin({.Stats = {{Game::StatName::MaxHealth, 1000000}}});
  auto& canvas = *fight.Scene().GetNode().FindInChildren<UI::StatusesCanvas>();

  // Between the hero and the foe, and a little above and below them, the same every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-0.2f, 1.2f), up(-0.15f, 0.15f);
  const Vec2 hero = fight.Hero()->View()->DamageTransform->Position();
  const Vec2 foe = enemy->View()->DamageTransform->Position();
  const float apart = Distance(hero, foe);
  struct Stand {
    UI::StatusPanel* panel;
    double next;
  };
  std::vector<Stand> stands;
  for (int i = 0; i < words; ++i) {
    UI::StatusPanel& panel = canvas.Take();
    panel.GetNode().SetPosition(hero + (foe - hero) * across(random) + Vec2{0, apart * up(random)});
    stands.push_back({&panel, Time::Now() + WordSeconds * i / words});
  }
  using enum Game::ViewStatusType;
  constexpr Game::ViewStatusType Said[] = {Crit, Combo, Dodge, Counter, Ultimate, Rage, Miss};
  size_t said = 0;
  const auto feed = [&] {
    for (Stand& stand : stands) {
      if (Time::Now() < stand.next) continue;
      stand.panel->ShowText(Said[said++ % std::size(Said)], 0);
      stand.next += WordSeconds;
    }
  };
  for (const double start = Time::Now(); Time::Now() - start < 2 * WordSeconds;) {
    feed();
    game.Step();
  }

  double spent = 0;
  for (int frame = 0; frame < Frames; ++frame) {
    feed();
    const double began = ThreadSeconds();
    game.Step();
    spent += ThreadSeconds() - began;
  }
  if (fight.IsOver()) throw std::runtime_error("The fight ended before it was measured");
  return spent / Frames * 1e6;
}

const Rows<Measure> FightWordsMeasures{
    {"fight_words_1_us", [] { return FightWordsMicroseconds(1); }},
    {"fight_words_25_us", [] { return FightWordsMicroseconds(25); }},
    {"fight_words_100_us", [] { return FightWordsMicroseconds(100); }},
};

}  // namespace
}  // namespace bw::bench
