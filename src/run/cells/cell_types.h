// What a board cell can hold. The generator's configuration speaks of kinds of cell, a board of events; the names
// match, the numbers do not.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(CellEventType, None, Start, ChangeStats, Heal, Choice, MiniGame, Enemy, MiniBoss, Boss, Elixir);

// The last three only tell tooltips apart: no preset can be of them.
BW_ENUM(CellType, None, ChangeStats, Choice, MiniGame, Heal, Enemy, MiniBoss, Boss, Elixir, Gold, Exp, SkillsMiniGame);

BW_ENUM(BattleEnemyType, Enemy, MiniBoss, Boss);

// The record of a cell's event.
struct ICellProperty {
  virtual ~ICellProperty() = default;
  // For logs.
  virtual std::string ToString() const { return Id; }

  std::string Id;
  // One of these event views is shown on the stage while the event runs.
  std::vector<std::string> TopViews;
};

// Both throw for a kind that has no counterpart.
namespace CellTypeExtensions {
CellEventType GetCellEventType(CellType cellType);
}
namespace BattleEnemyTypeExtensions {
BattleEnemyType GetBattleEnemyType(CellType cellType);
}

constexpr bool IsEnemyKind(CellType type) { return type >= CellType::Enemy && type <= CellType::Boss; }

}  // namespace bw::Game
