// The pace of a run: the speed of its fights, and how long it has lasted.
#pragma once

#include <optional>

#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "run/level/core_constants.h"

namespace bw::Game {

struct FightSpeedMultiplier;

// Counts real time while it runs.
class Stopwatch {
 public:
  void Start();
  void Stop();
  // Whole seconds.
  int ElapsedSeconds() const { return static_cast<int>(Elapsed()); }

 private:
  double Elapsed() const;

  std::optional<double> _startedAt;
  double _counted = 0;
};

class TimeConfig {
 public:
  // 0 before the run starts and while it is paused.
  float TimeMultiplier() const { return _timeMultiplier; }
  // Announces the value also when it has not changed.
  void SetTimeMultiplier(float value);

  // The length of this frame in battle time, and in the engine's.
  float GetTimeDelta() const;
  float GetTimeDeltaWithoutMultiplier() const;

  // The aftermath of a won fight runs at normal speed; the next fight gets the player's speed back.
  void CacheBattleMultiplier();
  void RestoreBattleMultiplier() { SetTimeMultiplier(_battleMultiplier); }

  float PlayerShootTime() const;
  float EnemyShootTime() const;

  Event<float> TimeMultiplierChanged;
  // The setting last chosen with the speed button, if any.
  Ptr<Game::FightSpeedMultiplier> FightSpeedMultiplier;
  Game::Stopwatch Stopwatch;
  // How long a beaten enemy stays on the stage.
  float DieAnimationDelay = CoreConstants::DieAnimationDelay;

 private:
  // Without making the aftermath's normal speed the player's.
  void Apply(float value);

  float _timeMultiplier = 0;
  float _battleMultiplier = 1;
  // The last speed above 0 that anyone chose.
  float _runningMultiplier = 1;
};

}  // namespace bw::Game
