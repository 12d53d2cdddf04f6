// A request for a buff, waiting in the run's queue, or a buff that is running on its target.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/observable.h"
#include "run/level/combat_records.h"

namespace bw::Game {

struct TriggerDelayComponent;

enum class BuffPhase { Running, Ending, Ended };

struct ActiveBuff {
  void StopWatching() {
    for (Subscription& watch : std::exchange(Disposables, {})) watch.Dispose();
  }

  // Of the buff's ability.
  std::string Id;
  Ptr<IBaseCharacterController> Author;
  Ptr<IBaseCharacterController> Target;
  // How often a further instance was stacked onto this one.
  int OverlayCount = 0;
  int Duration = 0;
  // Rounds left.
  Observable<int> RoundsDuration;
  // That a request becomes a buff.
  float Chance = 0;
  // What the buff has put on, to be taken off at its end: ids of stat modifiers, and effects.
  std::vector<int> StatsModifiers;
  std::vector<VfxHideData> VFXS;
  std::string Icon;
  // Seconds before a request takes effect.
  float Delay = 0;
  // Subscriptions that end with the buff.
  std::vector<Subscription> Disposables;
  // A round of the target has started since the buff became active; a freeze waits for that.
  bool RoundStart = false;
  bool NeedStartRoundCheck = false;
  bool CanUseInEnemyTurn = false;
  // The buff's own trigger counter.
  Ptr<TriggerDelayComponent> DelayComponent;
  BuffPhase Phase = BuffPhase::Running;
};

}  // namespace bw::Game
