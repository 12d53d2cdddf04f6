/*
 * Loads the game's configuration first, then reads the test battles into the root model, which
 * CreateRoot makes a BattleSystemModel.
 */
#include "devtools/simulator/test_battles.h"

#include "engine/json/serialize.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

void BattleConfigsController::LoadConfigs() {
  constexpr const char* Name = BattleSimulationsModel::FileName;
  ConfigsController::LoadConfigs();
  ReadJsonInto(_resourceManager->GetDataFile(Name).value_or(""), GetModel().Simulation, Name);
}

}  // namespace bw::Core
