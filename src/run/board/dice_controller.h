// Decides each roll of a run: forced by a developer, taken from a pre-made board's list, or drawn at random.
// It lives as long as the application, and is reset for every run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/inject.h"
#include "engine/events/event.h"

namespace bw::Game {

class ModelsController;

class DiceController {
 public:
  void InitRolls(int currentRoll);
  // 0 asks for the next roll, a positive value forces that many steps.
  void RollNext(int roll);
  // Where the pin stands.
  void SetCurrentIndex(int index) { _index = index; }
  void DebugEvent(std::string text) { OnDebugClick(std::move(text)); }
  void Dispose();

  int RollsCount() const { return _rollsCount; }
  int RollsSumCount() const { return _rollsSumCount; }

  // With the steps to walk now and, when a mini-boss stands in the way, the full roll; else 0.
  Event<int, int> OnNextRoll;
  // A developer asks for the event of that id.
  Event<std::string> OnDebugClick;

  // The steps last reported, after any cut.
  int LastDiceValue = 0;
  // The position in the pre-made rolls.
  int CurrentRoll = 0;

 private:
  struct Roll {
    int Steps = 0;
    int FakeStep = 0;
  };

  int DrawFace() const;
  Roll CutAtFirstStop(int face) const;
  int NextSeededRoll();

  Inject<ModelsController> _modelsController;
  std::optional<std::vector<int>> _rolls;
  int _rollsCount = 0;
  int _rollsSumCount = 0;
  int _index = 0;
};

}  // namespace bw::Game
