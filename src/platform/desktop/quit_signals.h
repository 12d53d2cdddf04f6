// The requests to end that a desktop sends a program: an interrupt from the terminal (Ctrl+C), a request to terminate,
// and the hang-up of the terminal that started it. While this lives, each only asks the game to quit, and the game
// then saves and quits as when its window is closed. A hang-up that the starter chose to ignore stays ignored.
#pragma once

#include <csignal>

namespace bw {

class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  // Puts back what the signals did before.
  ~QuitSignals();

  bool Requested() const;

 private:
  static constexpr int Handled[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction _before[std::size(Handled)] = {};
};

}  // namespace bw
