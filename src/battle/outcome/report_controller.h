// Writes the damage of every hit into the run's battle report, for as long as it lives.
#pragma once

#include "engine/async/scope.h"

namespace bw::Game {

struct LevelData;

class CoreReportController : public Scoped {
 public:
  explicit CoreReportController(LevelData& levelData);

  void CalcReport();
  void Dispose() { GetScope().End(); }

 private:
  LevelData& _levelData;
};

}  // namespace bw::Game
