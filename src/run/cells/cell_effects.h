// What cells, choice events, elixirs and mini-games all do: change the hero's stats, and put an event on the stage.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ordered_map.h"
#include "run/level/level_models.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
class ExpController;
class IGamePlayController;
struct LevelData;

// By how much each of "Damage", "MaxHp", "Protection", "Hp", "Exp" and "Gold" has changed, if at all.
using StatChanges = OrderedMap<std::string, float>;

namespace CellPropertyProcessorUtils {

// A copy of the change, with its gains of gold and experience raised by the active elixirs.
ChangeStatsModel WithElixirs(ChangeStatsModel model);
// Grants exactly what the record says.
StatChanges ChangeStats(LevelData& levelData, const ChangeStatsModel& model, ExpController& expController);
// In a bubble that nobody waits for.
void ShowOverPin(const IGamePlayController& board, const StatChanges& changes);

// Shows the stage with one of these event views on it, or with none.
void TryShowTopEvent(BaseCoreSceneBehaviour& scene, const std::vector<std::string>& topView);
// Takes the event off the stage, if one is on.
Task<> FinishTopEventAsync(BaseCoreSceneBehaviour& scene);

}  // namespace CellPropertyProcessorUtils
}  // namespace bw::Game
