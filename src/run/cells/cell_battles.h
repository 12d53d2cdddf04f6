// The three ways in which the board starts a fight and sees it through. Each hands the enemy to the battle's state
// machine, watches its state, and clears up afterwards; each ends with the scene, with no reward, if the run is left.
#pragma once

#include "engine/async/task.h"
#include "engine/core/ptr.h"

namespace bw::Game {

class BaseCoreSceneBehaviour;
struct BattleEnemyModel;

namespace CellPropertyProcessorUtils {

void PlayBattleAudio(bool isBossOrMiniBoss);

// The fight of an enemy's cell. Afterwards the board is back.
Task<> StartBattleAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model);

// These two leave the stage up for the rest of the event, and are true unless the fight was lost.
Task<bool> StartBattleForChoiceEventAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model);
// The staged duel: the hero shows off his weapon, then beats an enemy made to last three blows. Rewrites `model`.
Task<bool> StartCustomBattleForChoiceEventAsync(BaseCoreSceneBehaviour& scene, Ptr<BattleEnemyModel> model);

// The health of the duel's enemy, for a hero whose blow does that much damage.
float DuelEnemyHealth(float heroDamage);

}  // namespace CellPropertyProcessorUtils
}  // namespace bw::Game
