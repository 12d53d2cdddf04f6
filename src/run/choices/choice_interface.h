// How the board has the event of a heal or choice cell played.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ptr.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
struct ChoiceEventModel;

class IChoiceController {
 public:
  virtual ~IChoiceController() = default;

  // Once for each run, when its board is built.
  virtual void Construct(BaseCoreSceneBehaviour& sceneBehaviour) = 0;
  // Ends when the event has.
  virtual Task<> HandleChoiceEventAsync(Ptr<ChoiceEventModel> property, int cellIndex) = 0;
};

}  // namespace bw::Game
