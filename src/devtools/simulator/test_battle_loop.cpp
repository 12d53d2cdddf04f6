/*
 * Drives the simulation as a cycle of events. SpawnEnemy starts a fight and returns; the machine
 * later signals a win, a loss or a failed spawn, and the handler does its bookkeeping and calls
 * SpawnEnemy again. _battleIndex and _count say where the cycle stands, while _currentReport
 * gathers the figures from OpenReport to CloseReport. When no test battle is left, the closed
 * reports are saved.
 */
#include "devtools/simulator/test_battle_loop.h"

#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/runtime/abilities_system.h"
#include "devtools/simulator/only_battle_system.h"
#include "devtools/simulator/simulation_report.h"
#include "devtools/simulator/test_battles.h"
#include "engine/async/wait.h"
#include "progression/stats/stats_controller.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "state/player/user_controller.h"

namespace bw::Core {
namespace {

using namespace Game;

// For what is still in the air when the hero falls.
constexpr int FramesAfterALoss = 10;

// Makes a new model and new stat holders on each call, so the fights of one test battle do not
// share them.
Ptr<BattleEnemyData> MakeEnemy(const BattleEnemyModel& model) {
  const auto data = Make<EnemyData>();
  data->AttackType = model.AttackType;
  data->ProjectileType = model.ProjectileType;
  data->ViewType = model.ViewType;
  for (const auto& [name, value] : model.Stats) data->BaseStatsData[name] = MakeStat(value);
  return Make<BattleEnemyData>(Make<BattleEnemyModel>(model), data);
}

}  // namespace

TestBattleLoop::TestBattleLoop(BaseCoreSceneBehaviour& scene)
    : Scoped(scene.GetScope()),
      _scene(scene),
      _levelData(scene.LevelData()),
      _hero(*_levelData.LevelState.Character),
      _machine(scene.RequireSystem<OnlyBattleSystem>()) {
  _levelData.CombatData.CausedDamage.Subscribe(*this, &TestBattleLoop::CausedDamage);
  _levelData.CombatData.CausedAbilityDamage.Subscribe(*this, &TestBattleLoop::CausedAbilityDamage);
  _machine.FightWon.Subscribe(*this, &TestBattleLoop::OnFightWon);
  _machine.FightLost.Subscribe(*this, [this] { RestartBattle(); });
  // A failed spawn gives up the rest of the test battle, not just one fight: CloseReport sets
  // _count to 0 and moves the index on, so SpawnEnemy goes to the next one.
  _machine.SpawnFailed.Subscribe(*this, [this] {
    CloseReport();
    SpawnEnemy();
  });
}

void TestBattleLoop::Run(const Battles& battles, const std::string& enemyId) {
  if (battles.empty()) return Log::Error("Simulation is null or battles is null or battles is empty.");
  if (enemyId.empty()) {
    _battles = battles;
  } else {
    const auto chosen = std::ranges::find(battles, enemyId, [](const auto& battle) { return battle->Enemy.Id; });
    if (chosen == battles.end()) return Log::Error("Cant find enemy with id: " + enemyId);
    _battles = {*chosen};
  }
  SpawnEnemy();
}

// Begins the next fight, of this test battle or of a later one, or else ends the simulation.
void TestBattleLoop::SpawnEnemy() {
  // With Quantity 2, _count goes 0 to 1 and 1 to 2 over two calls; the third call finds 2 < 2
  // false, closes the report and loops on to the next test battle. With Quantity 0 a report is
  // opened and closed without a fight.
  while (_battleIndex < _battles.size()) {
    const BattleSimulationModel& battle = *_battles[_battleIndex];
    // Comes before OpenReport, so that the start abilities are added to a hero who already has
    // this test battle's stats.
    RestoreHero(battle.Character);
    if (_count == 0) OpenReport(battle);
    if (_count < battle.Quantity) {
      ++_count;
      _levelData.BattleContext.RoundsComplete.Set(1);
      return _machine.ChangeState(BattleState::SpawnEnemies, MakeEnemy(battle.Enemy));
    }
    CloseReport();
  }
  Log::Info("Simulation is finished.");
  Guarded([this] { SimulationReport::SaveBattleReportsToCsv(_reports); });
}

void TestBattleLoop::OpenReport(const BattleSimulationModel& battle) {
  // Added once for each test battle, not for each fight; they stay until CloseReport clears them.
  for (const std::string& id : battle.Character.StartAbilities) {
    _scene.RequireSystem<AbilitiesSystem>().AddAbility(id, _levelData.LevelState.Character);
  }
  _currentReport = {};
  _currentReport.EnemyId = battle.Enemy.Id;
  _currentReport.BattlesQuantity = battle.Quantity;
}

void TestBattleLoop::CloseReport() {
  // Must come before the move, which leaves _currentReport without dependable contents until
  // OpenReport assigns a new one.
  SimulationReport::Summarise(_currentReport);
  _reports.push_back(std::move(_currentReport));
  _count = 0;
  ++_battleIndex;

  // Otherwise the next test battle would begin with the abilities and modifiers of this one on top
  // of its own.
  ICharacterData& hero = _hero.Data();
  hero.Abilities.clear();
  hero.AbilitiesModifiers.clear();
  hero.StatsModifiers.clear();
  hero.CustomAttackData.reset();
}

void TestBattleLoop::RestoreHero(const CharacterData& character) {
  // Holders of its own, because upgrades and equipment are added in place.
  StatTable stats;
  const CharacterData& newPlayer = *Resolve<IUserController>().User().CharacterData;
  // The later layer overwrites the earlier: a stat of 10 for the new player and 25 in the test
  // battle comes out as 25.
  for (const CharacterData* layer : {&newPlayer, &character}) {
    for (const auto& [name, stat] : layer->BaseStatsData) stats[name] = MakeStat(stat->Value());
  }
  _hero.UpdateStats(Resolve<StatsController>().GetAllStats(stats));

  ICharacterData& hero = _hero.Data();
  // After a loss the hero has been through Die, and the next fight needs him alive.
  hero.Died = hero.IsDying = hero.IsRage = false;
  hero.SetActive(true);
}

void TestBattleLoop::OnFightWon() {
  // Counted before SpawnEnemy, which restores the hero's health and sets the rounds back to 1.
  Count(_currentReport.WinCount, _hero.GetStatValue(StatName::CurrentHealth));
  SpawnEnemy();
}

Task<> TestBattleLoop::RestartBattle() {
  Count(_currentReport.LoseCount, 0);
  _levelData.LevelState.TurnCharacter.Set(nullptr);
  _hero.Die();

  // They leave the fight before they leave the stage, as the beaten do, so that their bars and texts are given back.
  const std::vector enemies(_levelData.EnemiesManager.Enemies.Items());
  // Walks the copy, because RemoveEnemy takes entries out of the manager's own list.
  for (const auto& enemy : enemies) {
    enemy->Die();
    _levelData.EnemiesManager.RemoveEnemy(enemy);
  }
  // Hits that land in these frames still go to this test battle, since its report cannot close
  // before SpawnEnemy runs.
  co_await Frames(FramesAfterALoss);
  for (const auto& enemy : enemies) _scene.PoolManager().ReturnEnemy(enemy->GetData()->ViewType, *enemy->GetView());
  SpawnEnemy();
}

// The tally is the report's win or lose count. Each finished fight adds one entry to both lists,
// so the same index in Rounds and HpAfterBattle means the same fight.
void TestBattleLoop::Count(int& tally, float healthLeft) {
  ++tally;
  _currentReport.Rounds.push_back(static_cast<float>(_levelData.BattleContext.RoundsComplete.Value()));
  _currentReport.HpAfterBattle.push_back(healthLeft);
  // The run's own record of hits would grow without end.
  _levelData.CurrentReport.Reset();
}

void TestBattleLoop::CausedDamage(const Character& character, float damage) {
  (character->IsHero() ? _currentReport.CharacterDamage : _currentReport.EnemyDamage).push_back(damage);
}

void TestBattleLoop::CausedAbilityDamage(const Character& character, float damage) {
  (character->IsHero() ? _currentReport.CharacterMagicDamage : _currentReport.EnemyMagicDamage).push_back(damage);
}

}  // namespace bw::Core
