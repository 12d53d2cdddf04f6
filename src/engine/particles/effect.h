// What a particle effect looks like: layers of sprites, tinted from a small palette. Effects are data, in the files
// assets/effects/*_effects.json (docs/effects.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/record.h"

namespace bw {

// Each particle takes its own value between the two. In JSON a pair, or one number for both.
struct Span {
  float Min = 0, Max = 0;
};
// Reads a span whose two ends are both within `Range`, which is a converter such as `InRange`.
template <class Range>
struct SpanIn {
  static void Read(const JsonIn& in, Span& span);
};

struct EffectLayer {
  std::string Sprite;

  // `Count` particles at `Start`, and again every `Every` seconds until there have been `Waves` (0: without end).
  int Count = 1, Waves = 1;
  float Start = 0, Every = 0;
  Span Life{0.5f, 0.5f};
  // Stays until the effect is stopped, and goes through its curves once every `Life`.
  bool Hold = false;

  // Born within a box around `X`, `Y`, then `Radius` along its direction. `Even` spaces the directions evenly.
  float X = 0, Y = 0, Width = 0, Height = 0;
  Span Angle{0, 360}, Radius, Speed;
  bool Even = false;
  float Gravity = 0, Drag = 0;
  // Degrees a second around the birthplace, and how flat that circle lies.
  float Orbit = 0, Flatten = 1;
  // Stays behind in the world when the effect moves on.
  bool Trail = false;

  // The width in units; `Aspect` stretches the height. `Align` points the sprite along its flight.
  Span Size{64, 64}, Rotation, Spin;
  float Aspect = 1;
  bool Align = false;

  // Curves: evenly spaced keys over the life. `Tints` are places in the palette; without any the sprite is untinted.
  std::vector<float> Sizes, Alphas;
  std::vector<int> Tints;
  // Adds light instead of covering.
  bool Glow = false;

  // A speed or a pull below zero draws inwards or upwards.
  using Pull = InRange<-10000, 10000>;
  BW_RECORD(Sprite, Count, Waves, Start, Every, Life, Hold, With<OnScreen>("X", X), With<OnScreen>("Y", Y), Width,
            Height, Angle, Radius, With<SpanIn<Pull>>("Speed", Speed), Even, With<Pull>("Gravity", Gravity), Drag,
            Orbit, Flatten, Trail, Size, With<SpanIn<Turning>>("Rotation", Rotation),
            With<SpanIn<Turning>>("Spin", Spin), Aspect, Align, Sizes, Alphas, Tints, Glow);

  bool Endless() const { return Hold || Waves == 0; }
};

struct Effect {
  std::vector<Color> Palette;
  float Scale = 1;
  std::vector<EffectLayer> Layers;

  bool Loops() const;
  // Until the last particle is gone; of an endless layer, one round counts.
  float Duration() const;
};

// Every effect that ships, by name.
const OrderedMap<std::string, Ptr<const Effect>>& Effects();

}  // namespace bw
