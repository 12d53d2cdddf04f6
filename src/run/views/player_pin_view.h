// The small hero who walks the board. The move carries it from cell to cell; it only turns and animates.
#pragma once

#include <functional>

#include "abilities/characters/character_view.h"
#include "engine/async/task.h"
#include "run/cells/cell_effects.h"

namespace bw::Game {

class PlayerPinView final : public BaseCharacter {
 public:
  static constexpr const char* AnimIdleName = "idle";
  static constexpr const char* AnimWalkName = "run";

  void SetSortOrder(int order);
  // True faces right.
  void SetDirection(bool leftRight);
  // One hop on the spot at that speed, and back to idling.
  Task<> MakeMoveAsync(bool leftRight, float speedMultiplier);
  // Ends when the bubble has folded away; at once for a pin without one.
  Task<> ShowStatsPopup(const StatChanges& stats, float delay) {
    return StatsPopup ? StatsPopup(stats, delay) : Task<>();
  }

  // The bubble over its head, if its template gives it one.
  std::function<Task<>(StatChanges stats, float delay)> StatsPopup;
};

}  // namespace bw::Game
