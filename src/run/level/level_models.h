// The records of a level's model files: its pre-made boards, stat changes and enemies.
#pragma once

#include <string>
#include <vector>

#include "abilities/characters/character_enums.h"
#include "abilities/characters/stat_name.h"
#include "abilities/effects/projectile_type.h"
#include "engine/json/drawn.h"
#include "run/cells/cell_types.h"

namespace bw::Game {

struct EnemyData;

struct CellModel {
  CellEventType EventType = CellEventType::None;
  std::string ViewType;
  // The cell's record is drawn from these.
  std::vector<std::string> EventIds;
  // A random roll ends here even with steps left.
  bool ForceStop = false;

  BW_RECORD(EventType, ViewType, EventIds, ForceStop);
};

// A pre-made board, in walking order, with the rolls that go with it.
struct SeedModel {
  int Seed = 0;
  std::vector<CellModel> Field;
  std::vector<int> DiceRolls;

  BW_RECORD(Seed, Field, DiceRolls);
};

struct FieldModel {
  // A run is dealt one board of them.
  std::vector<Ptr<SeedModel>> Seeds;

  BW_RECORD(With<DrawnFrom<AtLeast<>>>("Seeds", Seeds));
};

struct ChangeStatsModel : ICellProperty {
  // One signed number for each change that is made.
  std::vector<std::string> GetStatsStrings() const;
  // Gold and experience aside.
  bool IsAllNegativeStats() const { return Damage < 0 && Hp < 0 && MaxHp < 0 && Protection < 0; }
  std::string ToString() const override;

  // These four are percentages; `Hp` heals that share of the maximum health.
  float Damage = 0;
  float Hp = 0;
  float MaxHp = 0;
  float Protection = 0;
  int Gold = 0;
  int Exp = 0;

  // A setback lowers a stat by at most all of it.
  using Share = NotBelow<-100>;
  BW_RECORD(Id, TopViews, With<Share>("Damage", Damage), With<Share>("Hp", Hp), With<Share>("MaxHp", MaxHp),
            With<Share>("Protection", Protection), Gold, Exp);
};

struct ChangeStatsModels {
  std::vector<Ptr<ChangeStatsModel>> ChangeStats;

  BW_RECORD(ChangeStats);
};

struct BattleEnemyModel : ICellProperty {
  BattleEnemyType BattleType = BattleEnemyType::Enemy;
  std::string ViewType;
  Game::AttackType AttackType{};
  Game::ProjectileType ProjectileType{};
  OrderedMap<StatName, float> Stats;
  int Exp = 0;
  int Gold = 0;
  // The offer of cards that follows a mini-boss.
  int ShowCardsAmount = 0;
  int LegendaryProbability = 0;
  int EpicProbability = 0;
  int CommonProbability = 0;
  // The abilities that it spawns with.
  std::vector<std::string> SkillsId;
  // It stops the pin, and is announced as an elite.
  bool ForceStop = false;

  BW_RECORD(Id, TopViews, BattleType, ViewType, AttackType, ProjectileType, Stats, Exp, Gold, ShowCardsAmount,
            LegendaryProbability, EpicProbability, CommonProbability, SkillsId, ForceStop);
};

struct BattleEnemyModels {
  std::vector<Ptr<BattleEnemyModel>> Enemies;

  BW_RECORD(Enemies);
};

// What the battle's state machine is handed, by value, with the state `SpawnEnemies`.
struct BattleEnemyData {
  Ptr<BattleEnemyModel> EnemyModel;
  Ptr<EnemyData> Data;
  int Exp = 0;
  int Gold = 0;
};

}  // namespace bw::Game
