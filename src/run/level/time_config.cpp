#include "run/level/time_config.h"

#include "engine/async/loop.h"
#include "run/level/core_constants.h"

namespace bw::Game {

void Stopwatch::Start() {
  if (!_startedAt) _startedAt = Time::Realtime();
}

void Stopwatch::Stop() {
  _counted = Elapsed();
  _startedAt.reset();
}

double Stopwatch::Elapsed() const { return _counted + (_startedAt ? Time::Realtime() - *_startedAt : 0); }

void TimeConfig::SetTimeMultiplier(float value) {
  if (value > 0) _runningMultiplier = value;
  Apply(value);
}

void TimeConfig::Apply(float value) {
  _timeMultiplier = value;
  TimeMultiplierChanged(value);
}

float TimeConfig::GetTimeDelta() const { return Time::Delta() * _timeMultiplier; }

float TimeConfig::GetTimeDeltaWithoutMultiplier() const { return Time::Delta(); }

void TimeConfig::CacheBattleMultiplier() {
  // A fight can end while a menu holds the speed at 0: the next one starts at the speed that the menu will give back.
  _battleMultiplier = _timeMultiplier > 0 ? _timeMultiplier : _runningMultiplier;
  Apply(1);
}

float TimeConfig::PlayerShootTime() const { return CoreConstants::PlayerShootTime / _timeMultiplier; }

float TimeConfig::EnemyShootTime() const { return CoreConstants::EnemyShootTime / _timeMultiplier; }

}  // namespace bw::Game
