/*
 * Counts timers down by the caller's steps and fires each one once.
 */
#include "shell/time/timer_util.h"

#include <utility>

namespace bw::Core {

void TimerUtil::Start(float duration, std::function<void()> onComplete) {
  _timers.push_back({duration, std::move(onComplete)});
}

void TimerUtil::Update(float deltaTime) {
  const unsigned stopCount = _stopCount;
  // Going backwards, an erase does not shift the timers still to be visited, and those that a
  // callback starts land behind the index and wait for the next step. StopAll changes the count,
  // which ends the loop before it reads the emptied list.
  for (int i = GetActiveTimersCount() - 1; i >= 0 && stopCount == _stopCount; --i) {
    Timer& timer = _timers.at(i);
    timer.TimeLeft -= deltaTime;
    if (timer.TimeLeft > 0) continue;

    // Taken out before the erase, as the callback may change _timers and `timer` would then
    // dangle.
    const auto onComplete = std::move(timer.OnComplete);
    _timers.erase(_timers.begin() + i);
    if (onComplete) onComplete();
  }
}

void TimerUtil::StopAll() {
  _timers.clear();
  ++_stopCount;
}

}  // namespace bw::Core
