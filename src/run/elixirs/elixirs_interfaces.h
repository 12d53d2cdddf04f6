// The elixirs that are active in a run, at most two and one of a type, as the rest of the run sees them.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/ordered_map.h"
#include "engine/events/event.h"
#include "run/elixirs/elixir_models.h"

namespace bw::Game {

class ExpController;
struct LevelData;

struct ActiveElixirData {
  void DecreaseCounter();

  // Where it was taken. A move that ends there does not count.
  std::string CellId;
  // Moves left.
  int Counter = 0;
  Ptr<ElixirParameters> Parameters;
};

class IElixirsController {
 public:
  static constexpr int SkillDouble = 2;

  virtual ~IElixirsController() = default;

  virtual const OrderedMap<ElixirType, ActiveElixirData>& ActiveElixirs() const = 0;
  virtual bool IsActiveElixir(ElixirType elixirType) const = 0;
  // Counts a move that ended on that cell.
  virtual void CountElixirSteps(const std::string& cellId) = 0;
  virtual void ActivateElixir(const std::string& elixirId, const std::string& cellId) = 0;
  virtual void ActivateElixir(ElixirType elixirType, const std::string& cellId) = 0;
  // Ends once the window with the choice is up.
  virtual Task<> HandleChoiceElixirAsync(Ptr<ElixirBundleModel> model) = 0;
  virtual void ResetElixirs() = 0;

  // An amount that the hero earns, as the active elixirs make it. Halves round to even; losses are not scaled.
  int ScaleGold(int amount) const { return Scale(amount, ElixirType::IncreaseGold, &ElixirParameters::GoldCoef); }
  int ScaleExp(int amount) const { return Scale(amount, ElixirType::IncreaseExp, &ElixirParameters::ExpCoef); }
  // Likewise the number of skill cards in an offer, and of those that may be taken from it.
  int CardsToOffer(int usual) const;
  int CardsToTake(int usual) const { return IsActiveElixir(ElixirType::SkillsDouble) ? SkillDouble : usual; }

  // With the moves that it lasts, or has left.
  Event<ElixirType, int> OnElixirActivated, OnElixirUpdated;
  Event<ElixirType> OnElixirDeactivated;

 private:
  int Scale(int amount, ElixirType type, float ElixirParameters::* coefficient) const;
};

class IElixirsEffectsController {
 public:
  virtual ~IElixirsEffectsController() = default;

  // After a won fight.
  virtual Task<> CheckHealElixir(LevelData& levelData, ExpController& expController) = 0;
};

}  // namespace bw::Game
