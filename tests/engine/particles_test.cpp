/*
 * Plays particle effects on the test stage, lets frames pass and counts what reaches an attractor,
 * then checks that the shipped effects name sprites that can be found.
 */
#include "engine/assets/assets.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EveryParticleArrivesExactlyOnceHoweverLongTheFramesAre) {
  auto& system = Stage::Root().AddChild("Coins").Add<ParticleSystem>();
  system.SetEffect(Make<Effect>(Effect{.Layers = {{.Count = 3, .Waves = 4, .Every = 0.1f, .Life = {0.3f, 0.7f}}}}));
  auto& attractor = Stage::Root().AddChild("Counter").Add<ParticleAttractor>();
  attractor.AddParticleSystem(system);
  int arrivals = 0;
  attractor.Attracted.Subscribe(scope, [&] { ++arrivals; });

  for (const float speed : {1.f, 7.3f, 100.f}) {
    arrivals = 0;
    system.TimeScale = speed;
    system.Play();
    Wait(0.2f);
    system.Play();
    Wait(1.1f);
    // One play emits 4 waves of 3, and the second Play adds its 12 to the first one's instead of
    // replacing them. The slowest speed, 1, sets the wait: three gaps of 0.1 and the longest life
    // of 0.7 make 1 second.
    EXPECT_EQ(arrivals, 24) << speed;
    EXPECT_FALSE(system.IsPlaying());
  }
}

TEST_F(ParticlesTest, AnEndlessEffectPlaysUntilItIsStoppedAndThenDiesDown) {
  auto& system = Stage::Root().AddChild("Fire").Add<ParticleSystem>("FX_Burning", true);
  Wait(10);
  system.Stop();
  Step();
  // Stopping ends only the emission, so particles still in flight keep the system playing a little
  // longer.
  EXPECT_TRUE(system.IsPlaying());
  Wait(system.Duration() + 0.1f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST(EffectsTest, ShippedEffectsNameSpritesThatExist) {
  for (const auto& [name, effect] : Effects()) {
    for (const EffectLayer& layer : effect->Layers)
      EXPECT_TRUE(FindSprite(layer.Sprite)) << name << ": " << layer.Sprite;
  }
}

}  // namespace
}  // namespace bw
