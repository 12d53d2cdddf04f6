/*
 * Counts an elixir's moves down to zero and no further, and applies active elixirs to amounts and
 * card counts.
 */
#include "run/elixirs/elixirs_interfaces.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace bw::Game {

void ActiveElixirData::DecreaseCounter() {
  if (Counter > 0) {
    --Counter;
  } else {
    Log::Warning("Cannot decrease counter");
  }
}

int IElixirsController::CardsToOffer(int usual) const {
  constexpr ElixirType Plenty = ElixirType::SkillsCount;
  return IsActiveElixir(Plenty) ? ActiveElixirs().at(Plenty).Parameters->ShowCardsCount : usual;
}

// With a coefficient of 1.5, 3 becomes 4.5 and rounds to 4, while -3 comes back unchanged.
int IElixirsController::Scale(int amount, ElixirType type, float ElixirParameters::* coefficient) const {
  if (amount <= 0 || !IsActiveElixir(type)) return amount;
  return RoundToInt((*ActiveElixirs().at(type).Parameters).*coefficient * static_cast<float>(amount));
}

}  // namespace bw::Game
