/*
 * Picks the steps of a roll, updates the counters and then fires OnNextRoll, so that handlers
 * already read the new totals. InitRolls prepares a run, SetCurrentIndex must follow the pin for
 * cuts to be measured from the right cell, and Dispose drops the list of rolls, which InitRolls
 * would otherwise keep.
 */
#include "run/board/dice_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/level/models_controller.h"

namespace bw::Game {
namespace {

constexpr int LowestFace = 1, HighestFace = 6;

int RandomFace(int lowest, int highest) { return Random::Int(lowest, highest + 1); }

}  // namespace

void DiceController::InitRolls(int currentRoll) {
  const Ptr<SeedModel>& seed = _modelsController->CurrentSeedModel;
  if (!_modelsController->UseRandomDice && !_rolls && seed) _rolls = seed->DiceRolls;
  _rollsCount = 0;
  CurrentRoll = currentRoll;
  _index = 0;
}

void DiceController::RollNext(int roll) {
  if (roll < 0) return;
  Roll result{.Steps = roll};
  // Only drawn faces are cut; forced and seeded values go out as they are.
  if (roll == 0) result = _modelsController->UseRandomDice ? CutAtFirstStop(DrawFace()) : Roll{NextSeededRoll()};

  LastDiceValue = result.Steps;
  ++_rollsCount;
  _rollsSumCount += result.Steps;
  OnNextRoll(result.Steps, result.FakeStep);
}

void DiceController::Dispose() {
  _rolls.reset();
  LastDiceValue = _rollsCount = _rollsSumCount = 0;
}

// Neither a one nor a six comes twice in a row.
int DiceController::DrawFace() const {
  // LastDiceValue is the value after a cut, so a 6 cut to 1 is followed by 2 to 6.
  return RandomFace(LastDiceValue == LowestFace ? LowestFace + 1 : LowestFace,
                    LastDiceValue == HighestFace ? HighestFace - 1 : HighestFace);
}

DiceController::Roll DiceController::CutAtFirstStop(int face) const {
  const std::vector<CellModel>& field = _modelsController->FieldModels;
  for (int steps = 1; steps <= face; ++steps) {
    // With 20 cells and the pin at 18, a 5 becomes 1.
    if (_index + steps >= std::ssize(field)) return {steps - 1};
    const CellModel& cell = field.at(_index + steps);
    // From cell 10, a 5 with a forced stop at 12 gives 2 steps; a mini-boss there also reports the
    // 5, so that the other 3 can be walked afterwards.
    if (cell.ForceStop) return {steps, cell.EventType == CellEventType::MiniBoss ? face : 0};
  }
  return {face};
}

int DiceController::NextSeededRoll() {
  if (_rolls && CurrentRoll < std::ssize(*_rolls)) return _rolls->at(CurrentRoll++);
  Log::Error("Rolls array is empty. Randow value has been used");
  return RandomFace(LowestFace, HighestFace);
}

}  // namespace bw::Game
