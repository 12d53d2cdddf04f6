/*
 * Computes each particle anew from its playback's seed and time. Play adds a playback,
 * OnLateUpdate moves it on and drops it once it has run out, and Draw shows it. Draw and
 * CountArrivals both go through ForEachParticle, so what arrives is what is drawn. Only trails
 * need a memory: footsteps of the node, timed by the system's own clock.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/assets.h"
#include "engine/async/loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/effect.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace bw {
namespace {

// What is held fades out over this long.
constexpr float HoldFade = 0.2f;
// The longest that a trail's particle may live.
constexpr float TrailMemory = 1;

// Needs at least one key, since the unsigned size less one would wrap; both callers check. With 3
// keys, t = 0.75 falls at 1.5, halfway between the last two. At t = 1 the `min` keeps the second
// lookup within the keys.
template <class Key, class Lookup>
auto Sample(const std::vector<Key>& keys, float t, Lookup lookup) {
  const float place = Clamp01(t) * (keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(lookup(keys[index]), lookup(keys[std::min(index + 1, keys.size() - 1)]), place - index);
}

float Sample(const std::vector<float>& keys, float t) { return keys.empty() ? 1 : Sample(keys, t, std::identity()); }

Color TintAt(const Effect& effect, const EffectLayer& layer, float t) {
  if (layer.Tints.empty() || effect.Palette.empty()) return White;
  // Looks the colors up before blending, so colors mix and not their places. A place past the end
  // wraps: 5 in a palette of 4 is color 1.
  return Sample(layer.Tints, t, [&](size_t index) { return effect.Palette[index % effect.Palette.size()]; });
}

}  // namespace

struct ParticleSystem::Particle {
  float birth, age, life, angle, radius, speed, size, rotation, spin;
  Vec2 home;

  // The rate of change of the flight in PlaceOf, leaving out orbit, flattening and attractor. It
  // serves to align sprites.
  Vec2 Velocity(const EffectLayer& layer) const {
    return Vec2::FromAngle(angle) * (speed * std::exp(-layer.Drag * age)) - Vec2{0, layer.Gravity * age};
  }
};

ParticleSystem::ParticleSystem(std::string_view effectName, bool playOnEnable) : PlayOnEnable(playOnEnable) {
  Decorative = true;
  SetEffect(effectName);
}

void ParticleSystem::SetEffect(std::string_view name) {
  const auto* effect = Effects().Find(std::string(name));
  if (!effect) Log::Error(Format("There is no effect named {0}", name));
  SetEffect(effect ? *effect : nullptr);
}

void ParticleSystem::SetEffect(Ptr<const Effect> effect) {
  // Playbacks must go before the effect changes: OnLateUpdate and Draw use `_effect` unchecked
  // whenever there is a playback, and Play adds none without an effect.
  Clear();
  _effect = std::move(effect);
  if (PlayOnEnable && IsActiveAndEnabled()) Play();
}

void ParticleSystem::Play() {
  if (!_effect) return;
  // An endless playback would never finish by itself, so the earlier one is stopped before the new
  // one joins it.
  if (Loops()) Stop();
  _plays.push_back({Random::Cosmetic().Next()});
}

void ParticleSystem::Stop() {
  // The first stop counts: stopped at 2 and again at 5, it stays at 2.
  for (Playback& play : _plays) play.stoppedAt = std::min(play.stoppedAt, play.time);
}

void ParticleSystem::Clear() {
  _plays.clear();
  _footsteps.clear();
}

bool ParticleSystem::Loops() const { return _effect && _effect->Loops(); }
float ParticleSystem::Duration() const { return _effect ? _effect->Duration() : 0; }

void ParticleSystem::OnEnable() {
  if (PlayOnEnable && !IsPlaying()) Play();
}

void ParticleSystem::OnLateUpdate() {
  if (_plays.empty()) return;
  const float seconds = (Unscaled ? Time::UnscaledDelta() : Time::Delta()) * TimeScale;
  _clock += seconds;
  // The old and new time bound the step in which CountArrivals looks for ended lives.
  for (Playback& play : _plays) play.previousTime = std::exchange(play.time, play.time + seconds);

  if (std::ranges::any_of(_effect->Layers, &EffectLayer::Trail)) {
    // While time stands still no footstep is added, so their times keep rising, as the search in
    // WorldPositionAgo needs. The first is taken regardless, because the loop below reads the
    // front.
    if (_footsteps.empty() || seconds > 0) _footsteps.push_back({_clock, GetNode().Position()});
    while (_footsteps.front().time < _clock - TrailMemory) _footsteps.pop_front();
  }

  // Counted before the erase, as a playback's last particles may arrive in the very step that ends
  // it. The events come last, when `_plays` is no longer being walked and a listener may change
  // it.
  int arrivals = _attractor ? CountArrivals() : 0;
  const float duration = Duration();
  // An endless playback has `stoppedAt` at infinity until it is stopped; with a duration of 2,
  // stopped at 5, it goes at 7.
  std::erase_if(_plays, [&](const Playback& play) { return play.time >= duration + (Loops() ? play.stoppedAt : 0); });
  while (arrivals-- > 0 && _attractor) _attractor->Attracted();
}

// The choice of waves goes by the longest life, so particles already dead are visited too, and
// callers must check `life` themselves.
template <class Visit>
void ParticleSystem::ForEachParticle(const Playback& play, size_t layerIndex, float from, Visit visit) const {
  const EffectLayer& layer = _effect->Layers[layerIndex];
  // Births end at the stop, but ages below still follow `play.time`, so particles in flight go on.
  const float emitted = std::min(play.time, play.stoppedAt) - layer.Start;
  if (emitted < 0) return;
  int first = 0, last = 0;
  if (layer.Waves != 1) {
    // Skips waves that even the longest life has ended. With Start 0, Every 0.5, a longest life of
    // 1 and both `from` and now at 3, waves 4 to 6 remain.
    first = std::max(FloorToInt((from - layer.Start - layer.Life.Max) / layer.Every), 0);
    last = FloorToInt(emitted / layer.Every);
    if (layer.Waves > 0) last = std::min(last, layer.Waves - 1);
  }

  for (int wave = first; wave <= last; ++wave) {
    // Layer and wave make the seed distinct within a playback, and equal on every visit.
    SeededRandom random(play.seed + (uint64_t{layerIndex} << 32) + wave);
    const float birth = layer.Start + wave * layer.Every;
    const auto pick = [&](Span span) { return random.Float(span.Min, span.Max); };
    for (int i = 0; i < layer.Count; ++i) {
      // The half step centers each direction in its share: 4 over 0 to 360 give 45, 135, 225 and
      // 315, so none doubles at the seam.
      const float evenAngle = Lerp(layer.Angle.Min, layer.Angle.Max, (i + 0.5f) / layer.Count);
      // Braces evaluate in written order, so the picks repeat exactly. A pick that depended on the
      // time would shift those after it, and particles would jump.
      visit(Particle{
          .birth = birth,
          .age = play.time - birth,
          .life = pick(layer.Life),
          .angle = layer.Even ? evenAngle : pick(layer.Angle),
          .radius = pick(layer.Radius),
          .speed = pick(layer.Speed),
          .size = pick(layer.Size),
          .rotation = pick(layer.Rotation),
          .spin = pick(layer.Spin),
          .home = {layer.X + layer.Width * pick({-0.5f, 0.5f}), layer.Y + layer.Height * pick({-0.5f, 0.5f})}});
    }
  }
}

int ParticleSystem::CountArrivals() const {
  int arrivals = 0;
  for (const Playback& play : _plays) {
    for (size_t layer = 0; layer < _effect->Layers.size(); ++layer) {
      ForEachParticle(play, layer, play.previousTime, [&](const Particle& particle) {
        const float end = particle.birth + particle.life;
        // A life ending exactly at `time` counts now and not in the next step, where that moment
        // is `previousTime`.
        arrivals += end > play.previousTime && end <= play.time;
      });
    }
  }
  return arrivals;
}

Vec2 ParticleSystem::PlaceOf(const Particle& particle, const EffectLayer& layer) const {
  const float age = particle.age;
  // Drag slows the flight exponentially, so the distance nears speed / Drag: 100 with a drag of 2
  // never passes 50. Without drag the division would be by 0.
  const float flown = particle.speed * (layer.Drag > 0 ? (1 - std::exp(-layer.Drag * age)) / layer.Drag : age);
  const Vec2 outward = Vec2::FromAngle(particle.angle + layer.Orbit * age) * (particle.radius + flown);
  Vec2 place =
      (particle.home + outward * Vec2{1, layer.Flatten} - Vec2{0, layer.Gravity * age * age / 2}) * _effect->Scale;
  // Shifts the particle to where the node was at its birth, as seen from the node now.
  if (layer.Trail) place += GetNode().ToLocal(WorldPositionAgo(age));
  if (!_attractor) return place;
  // The pull starts weakly, an eighth of the way at half the life, and is complete just as the
  // life ends.
  return Lerp(place, GetNode().ToLocal(_attractor->GetNode().Position()), Evaluate(Ease::InCubic, age / particle.life));
}

Vec2 ParticleSystem::WorldPositionAgo(float seconds) const {
  // Finds the first footstep at or after that moment, to blend with the one before it. Moments
  // outside the memory take the nearest end.
  const auto after = std::ranges::lower_bound(_footsteps, _clock - seconds, {}, &Footstep::time);
  if (after == _footsteps.end()) return GetNode().Position();
  if (after == _footsteps.begin()) return after->position;
  const Footstep& before = after[-1];
  return Lerp(before.position, after->position, InverseLerp(before.time, after->time, _clock - seconds));
}

void ParticleSystem::Draw(DrawList& list) {
  if (_plays.empty()) return;
  // Kept aside because each particle overwrites the current transform and must start from the
  // node's.
  const Affine space = list.Current.Transform;
  for (size_t index = 0; index < _effect->Layers.size(); ++index) {
    const EffectLayer& layer = _effect->Layers[index];
    const Sprite* sprite = FindSprite(layer.Sprite);
    if (!sprite) continue;

    for (const Playback& play : _plays) {
      ForEachParticle(play, index, play.time, [&](const Particle& particle) {
        float t = particle.age / particle.life, alpha = 1;
        if (layer.Hold) {
          // A held particle starts its curves over: 2.3 lives become 0.3. Its alpha stays 1 until
          // the stop, and 0.05 seconds after it is 0.75.
          t -= std::floor(t);
          alpha = Clamp01((play.stoppedAt - play.time) / HoldFade + 1);
        }
        if (t >= 1) return;
        const float scale = particle.size * Sample(layer.Sizes, t) * _effect->Scale / sprite->Size.x;
        // Without speed there is no flight to follow, so the sprite points along its birth angle.
        const float heading = !layer.Align          ? 0
                              : particle.speed == 0 ? particle.angle
                                                    : particle.Velocity(layer).Angle();
        list.Current.Transform =
            space * Affine::From(PlaceOf(particle, layer), heading + particle.rotation + particle.spin * particle.age,
                                 {scale, scale * layer.Aspect});
        list.AddSprite(*sprite, {.Tint = TintAt(*_effect, layer, t).WithAlpha(alpha * Sample(layer.Alphas, t)) * Tint,
                                 .Blend = layer.Glow ? BlendMode::Additive : BlendMode::Alpha});
      });
    }
  }
}

}  // namespace bw
