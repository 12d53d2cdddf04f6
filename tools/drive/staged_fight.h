// Fights to order, in the real run of a game that has just started, without the board's help.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "abilities/characters/character_controller.h"
#include "battle/machine/battle_state_machine.h"
#include "drive/driver.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::drive {

using StatValues = OrderedMap<Game::StatName, float>;

struct Opponent {
  // One that the first run has loaded.
  std::string ViewType = "turnip_squire";
  Game::AttackType AttackType = Game::AttackType::Melee;
  // Over those of a harmless enemy: Damage 10, MaxHealth 1000, no protection and no luck.
  StatValues Stats;
  Game::BattleEnemyType BattleType = Game::BattleEnemyType::Enemy;
  std::vector<std::string> Skills;
  int Gold = 0, Exp = 0;
};

class StagedFight {
 public:
  // Brings the game into its first run, with rage unlocked. The hero has Damage 100, MaxHealth 1000, no protection, no
  // luck and no revives, not even for an ad.
  explicit StagedFight(Driver& game);

  // Leaves the first run for another like it.
  void NewRun();
  // Starts the whole game again, with whatever `configure` makes of its configuration.
  void Restart(const std::function<void(Core::SystemModel&)>& configure = {});
  void SetHeroStats(const StatValues& stats);

  // Returns when the enemy is on the stage, before the first turn.
  Ptr<Game::EnemyCharacterController> Begin(const Opponent& opponent);
  bool IsOver() const;
  // Plays on until it is over, and gives Waiting, Win or BattleOver.
  Game::BattleState Finish();
  // After a win: waits for the pay, and shows the board again.
  void ReturnToBoard();

  Game::BaseCoreSceneBehaviour& Scene() const;
  Game::LevelData& Run() const { return Scene().LevelData(); }
  Game::BaseBattleSystem& Machine() const { return Scene().RequireSystem<Game::BaseBattleSystem>(); }
  const Ptr<Game::CoreCharacterController>& Hero() const { return Run().LevelState.Character; }

 private:
  void AwaitRun();

  Driver& _game;
};

}  // namespace bw::drive
