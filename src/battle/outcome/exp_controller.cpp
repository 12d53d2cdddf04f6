/*
 * Adds experience to the run's state and turns it into levels. The numbers live in LevelState, so
 * this class holds no copy that could drift from it.
 */
#include "battle/outcome/exp_controller.h"

#include "engine/core/log.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/level/level_data.h"

namespace bw::Game {

ExpController::ExpController(LevelData& levelData, Ptr<CoreProgressionModel> progressionModel)
    : _levelData(levelData), _progressionModel(std::move(progressionModel)) {}

void ExpController::AddExp(int exp) { AddScaledExp(_elixirsController->ScaleExp(exp)); }

// With 80 gathered, levels that need 100 and 150, and 200 added, 280 becomes 180 and then 30, two
// levels higher. Reaching the need exactly is enough for a level.
void ExpController::AddScaledExp(int exp) {
  if (!CurrentLevelProgression()) return;
  if (exp < 1) return Log::Error("Exp must be more than 0");

  LevelState& run = _levelData.LevelState;
  run.Exp += exp;
  // The progression is checked before the remainder, which dereferences it.
  while (!_progressionModel->IsLastLevel(run.CurrentLevel) && CurrentLevelProgression() &&
         ExpToNextLevelRemained() <= 0) {
    run.Exp -= ExpToNextLevel();
    ++run.CurrentLevel;
  }
  // Raised once per call, however many levels were gained.
  OnExpChanged();
}

int64_t ExpController::Exp() const { return _levelData.LevelState.Exp; }

int64_t ExpController::ExpToNextLevel() const { return CurrentLevelProgression()->Exp; }

int ExpController::CurrentLevel() const { return _levelData.LevelState.CurrentLevel; }

int ExpController::LastRewardedLevel() const { return _levelData.LevelState.LastRewardedLevel; }

void ExpController::SetLastRewardedLevel(int level) { _levelData.LevelState.LastRewardedLevel = level; }

Ptr<CoreProgressionLevelModel> ExpController::CurrentLevelProgression() const {
  return _progressionModel->GetLevelProgression(CurrentLevel());
}

}  // namespace bw::Game
