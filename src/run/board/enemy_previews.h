// The figures of the mini-bosses and the boss, which wait on their cells until they have been fought.
#pragma once

#include <map>
#include <string>

#include "run/board/cell.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
class BaseEnemy;

class EnemyPreviews {
 public:
  // The figure faces the cell from which the pin will come.
  void CreateEnemyPreview(BaseCoreSceneBehaviour& scene, const ICell& cell, const ICell& previous);
  // Does nothing for a cell without one.
  void RemoveEnemyPreview(const std::string& cellId);
  void RemoveAllEnemiesPreview();
  // The figure that stands on that cell, or none.
  Ref<BaseEnemy> Find(const std::string& cellId) const;

 private:
  std::map<std::string, Ref<BaseEnemy>> _figures;
};

}  // namespace bw::Game
