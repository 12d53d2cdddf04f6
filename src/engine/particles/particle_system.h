// Plays an effect at its node, in the world or on a canvas.
//
// No particle is stored: where each is follows from a seed and the time, so a system that is not drawn costs nothing
// but its clock.
#pragma once

#include <deque>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/render/renderer.h"

namespace bw {

struct Effect;
struct EffectLayer;
class ParticleAttractor;

class ParticleSystem final : public Renderer {
 public:
  ParticleSystem() { Decorative = true; }
  explicit ParticleSystem(std::string_view effectName, bool playOnEnable = false);

  // An unknown name is logged as an error, and shows nothing.
  void SetEffect(std::string_view name);
  void SetEffect(Ptr<const Effect> effect);

  // Starts the effect. The particles of an earlier start finish their flight.
  void Play();
  // No more particles are born.
  void Stop();
  // Removes the particles, and stops.
  void Clear();

  // Whether anything is, or is still to be, on screen.
  bool IsPlaying() const { return !_plays.empty(); }
  bool Loops() const;
  float Duration() const;

  void Draw(DrawList& list) override;

  bool PlayOnEnable = false;
  bool Unscaled = false;
  float TimeScale = 1;
  Color Tint = White;

 private:
  friend class ParticleAttractor;
  struct Playback {
    uint64_t seed;
    float time = 0, previousTime = 0, stoppedAt = INFINITY;
  };
  struct Footstep {
    float time;
    Vec2 position;
  };
  struct Particle;

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;

  // Calls `visit` for every particle of the layer that is alive at some moment between `from` and now.
  template <class Visit>
  void ForEachParticle(const Playback& play, size_t layerIndex, float from, Visit visit) const;
  int CountArrivals() const;
  Vec2 PlaceOf(const Particle& particle, const EffectLayer& layer) const;
  Vec2 WorldPositionAgo(float seconds) const;

  Ptr<const Effect> _effect;
  std::vector<Playback> _plays;
  std::deque<Footstep> _footsteps;
  float _clock = 0;
  Ref<ParticleAttractor> _attractor;
};

// Pulls the particles of its systems to its node. Each arrives as its life ends, which raises `Attracted`, whether or
// not anything is drawn.
class ParticleAttractor final : public Component {
 public:
  void AddParticleSystem(ParticleSystem& system) { system._attractor = this; }
  void RemoveParticleSystem(ParticleSystem& system) {
    if (system._attractor.Get() == this) system._attractor = nullptr;
  }

  Event<> Attracted;
};

}  // namespace bw
