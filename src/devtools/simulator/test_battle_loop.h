// Runs the test battles one after another, each for exactly as many fights as it asks for, and then writes the report.
// Every fight starts from the same hero at full health.
#pragma once

#include <string>
#include <vector>

#include "abilities/characters/character_controller.h"
#include "battle/outcome/battle_report.h"

namespace bw::Core {

class OnlyBattleSystem;
struct BattleSimulationModel;

class TestBattleLoop final : public Scoped {
 public:
  using Battles = std::vector<Ptr<BattleSimulationModel>>;

  // The scene's hero and systems must exist.
  explicit TestBattleLoop(Game::BaseCoreSceneBehaviour& scene);

  // All of them, or only the first against that enemy. With nothing to run it logs an error and writes no file.
  void Run(const Battles& battles, const std::string& enemyId);

  // The closed reports, in the order of the battles.
  const std::vector<Game::BattleReport>& Reports() const { return _reports; }

 private:
  using Character = Ptr<Game::IBaseCharacterController>;

  void SpawnEnemy();
  void OpenReport(const BattleSimulationModel& battle);
  void CloseReport();
  void RestoreHero(const Game::CharacterData& character);

  void OnFightWon();
  Task<> RestartBattle();
  void Count(int& tally, float healthLeft);
  void CausedDamage(const Character& character, float damage);
  void CausedAbilityDamage(const Character& character, float damage);

  Game::BaseCoreSceneBehaviour& _scene;
  Game::LevelData& _levelData;
  Game::CoreCharacterController& _hero;
  OnlyBattleSystem& _machine;

  Battles _battles;
  size_t _battleIndex = 0;
  // The fights of the current test battle that have begun.
  int _count = 0;
  Game::BattleReport _currentReport;
  std::vector<Game::BattleReport> _reports;
};

}  // namespace bw::Core
