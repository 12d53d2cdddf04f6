// The hero's experience and level within one run.
#pragma once

#include <cstdint>

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"

namespace bw::Game {

class IElixirsController;
struct CoreProgressionLevelModel;
struct CoreProgressionModel;
struct LevelData;

class ExpController {
 public:
  ExpController(LevelData& levelData, Ptr<CoreProgressionModel> progressionModel);

  // Scaled by the experience elixir. One call may gain several levels; at the last, experience only piles up.
  void AddExp(int exp);
  // For an amount to which the elixir has been applied already.
  void AddScaledExp(int exp);

  // Gathered towards the next level, and needed for it.
  int64_t Exp() const;
  int64_t ExpToNextLevel() const;
  int64_t ExpToNextLevelRemained() const { return ExpToNextLevel() - Exp(); }
  int CurrentLevel() const;
  // The last level whose cards have been offered.
  int LastRewardedLevel() const;
  void SetLastRewardedLevel(int level);
  // Null when the configuration does not know the level.
  Ptr<CoreProgressionLevelModel> CurrentLevelProgression() const;

  Event<> OnExpChanged;

 private:
  LevelData& _levelData;
  Ptr<CoreProgressionModel> _progressionModel;
  Inject<IElixirsController> _elixirsController;
};

}  // namespace bw::Game
