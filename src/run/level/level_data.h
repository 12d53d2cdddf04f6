// The shared state of one run. The board, the battle and the abilities do not call each other: they meet here.
//
// The observable lists are work queues: a producer adds an item, and the system that observes the list handles and
// removes it inside that call. A run's record is never saved. It stays in the player record until the next run
// replaces it, so it outlives the scene and everything in it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/outcome/battle_report.h"
#include "progression/mechanics/mechanic_type.h"
#include "run/level/combat_records.h"
#include "run/level/core_model.h"
#include "run/level/level_config.h"
#include "run/level/time_config.h"
#include "shell/util/custom_queue.h"

namespace bw::Game {

class CoreBaseEvent;
class CoreCharacterController;
struct BattleEnemyModel;

// What the scene shows.
BW_ENUM(CoreState, Map, Battle, Event);
BW_ENUM(IdleState, None, Wait, Run, End);

struct EnemiesManager {
  bool HasAliveEnemies() const;
  void RemoveEnemy(const Ptr<EnemyCharacterController>& enemy) { Enemies.Remove(enemy); }

  // Whose turn comes next.
  int EnemyIndex = 0;
  ObservableList<Ptr<EnemyCharacterController>> Enemies;
};

struct EventsManager {
  Ref<CoreBaseEvent> ActiveEvent;
};

// The cards on their way to and from the hero.
struct CardsManager {
  void AddCard(Ptr<CardModel> card) { CardsNeedAdd.Add(std::move(card)); }
  // Withdraws a card that the hero has not received yet.
  void RemoveCard(const Ptr<CardModel>& card) { CardsNeedAdd.Remove(card); }

  ObservableList<Ptr<CardModel>> CardsNeedAdd, CardsNeedRemove;
};

struct StatusesManager {
  ObservableList<StatusTask> StatusTasks;
};

// The projectiles in flight, by who shot them.
struct ProjectilesManager {
  std::vector<Ref<BaseProjectile>> CharacterProjectiles, EnemiesProjectiles;
};

class VFXManager {
 public:
  // Numbers the request, from 1 in each run, and queues it.
  VfxHideData AddVFX(Ptr<VfxData> vfx);
  VfxHideData AddVFX(VfxData vfx) { return AddVFX(Make<VfxData>(std::move(vfx))); }
  void HideRequest(VfxHideData vfxId) { VFXToHide.push_back(std::move(vfxId)); }
  void Remove(const Ptr<VfxData>& vfx) { VFX.Remove(vfx); }

  ObservableList<Ptr<VfxData>> VFX;
  std::vector<VfxHideData> VFXToHide;

 private:
  int _lastId = 0;
};

// The state of the current fight, and the events that abilities trigger on.
struct BattleContext {
  using Character = Ptr<IBaseCharacterController>;

  // Empty between turns.
  Ptr<BattleQueueData> CurrentBattleQueueData;
  Core::CustomQueue<Ptr<BattleQueueData>> BattleQueue;
  Observable<Game::IdleState> IdleState;
  Observable<int> RoundsComplete;
  BattleEnemyType EnemyType = BattleEnemyType::Enemy;
  Ptr<BattleEnemyModel> EnemyModel;
  // From the start of the fight until its first turn is selected.
  bool BattleStart = false;

  Event<> OnBattleStart, RoundStarted, BattleCompleted, OnCharacterTurnEnd;
  Event<int> BossKilledInRounds;
  // With the attacker.
  Event<Character> StartAttack, OnCrit, OnCombo, OnCounter;
  Event<Character, std::vector<Character>> OnAttack;
  // With the one to whom it happens.
  Event<Character> OnDamageTaken, OnDodge, OnEnemyStunEnter, OnEnemyStunExit, OnCharacterRageDamageTaken, OnEnemyDeath,
      OnEnemyTurnEnd;
  Event<Character, Ptr<DamageData>> OnEnemyDamageTaken, OnEnemyDamageTakenByHand;
};

// The buffs in force, by id, in the order in which they began.
class ActiveBuffMap {
 public:
  auto begin() const { return _buffs.begin(); }
  auto end() const { return _buffs.end(); }
  bool empty() const { return _buffs.empty(); }
  bool contains(const std::string& id) const { return _buffs.contains(id); }
  // Null when there is none.
  Ptr<ActiveBuff> Find(const std::string& id) const;

  // Throws when the id is taken.
  void Add(std::string id, Ptr<ActiveBuff> buff);
  bool Remove(std::string id);

  Event<std::string, Ptr<ActiveBuff>> Added, Removed;

 private:
  OrderedMap<std::string, Ptr<ActiveBuff>> _buffs;
};

struct CombatData {
  using Character = Ptr<IBaseCharacterController>;

  // The ids of the buffs on that combatant.
  std::vector<std::string> GetBuffsByTarget(const Character& target) const;

  ObservableList<Ptr<Game::DamageData>> DamageData;
  ObservableList<DropData> DropsData;
  ObservableList<Game::DieData> DieData;
  ObservableList<Game::HealData> HealData;
  ObservableList<Character> EvadeData, CounterAttackData;
  ObservableList<Game::DamageReceivedData> DamageReceivedData;
  ObservableList<Ptr<ActiveBuff>> AddBuffs;
  ActiveBuffMap ActiveBuffs;

  // With the author and the amount.
  Event<Character, float> CausedDamage, CausedAbilityDamage, CausedRageDamage;
  Event<Character> CharacterDied;
  // While a heal is on show. An event does not end before it is over.
  bool IsHealActive = false;
};

class LevelState {
 public:
  // The gold earned in the run. Setting it announces it, changed or not.
  int Money() const { return _money; }
  void SetMoney(int value) { MoneyAmountChanged(std::exchange(_money, value), value); }
  void SetExp(int64_t value) { Exp = value; }
  bool MechanicIsOpen(MechanicType type) const { return ActiveMechanics.contains(type); }

  // Either stops the run's systems for good.
  bool Lose = false;
  bool Win = false;
  // With the old and the new amount.
  Event<int64_t, int64_t> MoneyAmountChanged;
  // The hero who fights, and the pin that stands for the hero on the board.
  Ptr<CoreCharacterController> Character, PinCharacter;
  Observable<Ptr<IBaseCharacterController>> TurnCharacter;
  // Its horizontal scale scales the flight of projectiles and the places of enemies.
  Ref<Node> SceneTransform;
  int CurrentLevel = 1;
  int LastRewardedLevel = 1;
  // Gathered towards the next level.
  int64_t Exp = 0;
  bool SpeedUpAdShown = false;
  bool ReviveAdShown = false;
  std::set<MechanicType> ActiveMechanics;
  // What the current fight pays.
  int MoneyBattleReward = 0;
  int ExpBattleReward = 0;
  std::vector<Ptr<IInventoryItem>> EarnedInventoryItems;

 private:
  int _money = 0;
};

// A level file is the JSON of one of these, of which only `LevelConfig` counts.
struct LevelData {
  // Always one entry: the hero for an enemy, else the first enemy, which is null when there is none.
  std::vector<Ptr<IBaseCharacterController>> GetTargets(const IBaseCharacterController& character) const;

  Game::LevelConfig LevelConfig;
  Game::TimeConfig TimeConfig;
  Game::EnemiesManager EnemiesManager;
  Game::EventsManager EventsManager;
  Game::CardsManager CardsManager;
  Game::StatusesManager StatusesManager;
  Game::ProjectilesManager ProjectilesManager;
  Game::VFXManager VFXManager;
  Game::BattleContext BattleContext;
  Game::CombatData CombatData;
  Game::LevelState LevelState;
  Ptr<Game::CoreModel> CoreModel = Make<Game::CoreModel>();
  Observable<Game::CoreState> CoreState;
  BattleReport CurrentReport;

  BW_RECORD(LevelConfig);
};

}  // namespace bw::Game
