/*
 * Translates the configuration's cell kinds into board events and enemy types, throwing
 * std::out_of_range for a kind without a counterpart.
 */
#include "run/cells/cell_types.h"

#include <array>
#include <stdexcept>

#include "engine/core/format.h"

namespace bw::Game {
namespace {

[[noreturn]] void ThrowInvalid(CellType cellType) { throw std::out_of_range(Format("Invalid CellType {0}", cellType)); }

}  // namespace

CellEventType CellTypeExtensions::GetCellEventType(CellType cellType) {
  using enum CellEventType;
  // The order must follow CellType, as its number is the index: Heal is 4 there and finds Heal
  // here, though its number as an event is 3. Gold, at 9, is past the nine entries and throws.
  static constexpr std::array Events{None, ChangeStats, Choice, MiniGame, Heal, Enemy, MiniBoss, Boss, Elixir};
  const auto index = static_cast<size_t>(cellType);
  if (index >= Events.size()) ThrowInvalid(cellType);
  return Events[index];
}

BattleEnemyType BattleEnemyTypeExtensions::GetBattleEnemyType(CellType cellType) {
  switch (cellType) {
    case CellType::Enemy: return BattleEnemyType::Enemy;
    case CellType::MiniBoss: return BattleEnemyType::MiniBoss;
    case CellType::Boss: return BattleEnemyType::Boss;
    default: ThrowInvalid(cellType);
  }
}

}  // namespace bw::Game
