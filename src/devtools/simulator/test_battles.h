// The file "TestBattles": which hero meets which enemy, and how often. The simulator's configuration is the game's with
// this added.
#pragma once

#include <vector>

#include "abilities/characters/character_data.h"
#include "run/level/level_models.h"
#include "state/config/configs_controller.h"

namespace bw::Core {

struct BattleSimulationModel {
  int Quantity = 0;
  Game::BattleEnemyModel Enemy;
  // Only its stats and start abilities count. A stat that it does not name is a new player's.
  Game::CharacterData Character;

  BW_RECORD(Quantity, Enemy, Character);
};

struct BattleSimulationsModel {
  static constexpr const char* FileName = "TestBattles";

  std::vector<Ptr<BattleSimulationModel>> Battles;

  BW_RECORD(Battles);
};

struct BattleSystemModel : SystemModel {
  BattleSimulationsModel Simulation;
};

class BattleConfigsController final : public ConfigsController {
 public:
  // Throws when the test battles are missing or malformed.
  void LoadConfigs() override;
  BattleSystemModel& GetModel() const { return static_cast<BattleSystemModel&>(SystemModel()); }

 private:
  Ptr<Core::SystemModel> CreateRoot() const override { return Make<BattleSystemModel>(); }
};

}  // namespace bw::Core
