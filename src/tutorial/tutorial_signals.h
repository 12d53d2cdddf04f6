// What the game tells the tutorials, over the signal bus.
#pragma once

#include <string>

namespace bw::Game {

// Completes the step that waits for this name.
struct TutorialSignal {
  std::string EventName;
};

// Starts the tutorials that wait for this name.
struct TutorialStartSignal {
  std::string EventName;
};

}  // namespace bw::Game
