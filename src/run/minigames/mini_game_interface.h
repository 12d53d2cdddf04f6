// How the board has the mini-game of a cell played.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ptr.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
struct ICellProperty;

class IMiniGameController {
 public:
  virtual ~IMiniGameController() = default;

  // Once for each run, when its board is built.
  virtual void Construct(BaseCoreSceneBehaviour& sceneBehaviour) = 0;
  // Ends once the prize is granted; at once for a record that is no mini-game.
  virtual Task<> HandleMiniGameAsync(Ptr<ICellProperty> cellProperty) = 0;
};

}  // namespace bw::Game
