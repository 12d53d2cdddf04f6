// One-shot countdowns without a clock of their own. The owner advances them, so they follow the run's speed and pauses.
#pragma once

#include <functional>
#include <vector>

namespace bw::Core {

class TimerUtil {
 public:
  void Start(float duration, std::function<void()> onComplete);
  // Timers that run out in the same step fire latest-started first. A callback may start or stop timers.
  void Update(float deltaTime);
  void StopAll();
  int GetActiveTimersCount() const { return static_cast<int>(_timers.size()); }

 private:
  struct Timer {
    float TimeLeft = 0;
    std::function<void()> OnComplete;
  };

  std::vector<Timer> _timers;
  unsigned _stopCount = 0;
};

}  // namespace bw::Core
