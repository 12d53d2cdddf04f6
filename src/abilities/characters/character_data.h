// Everything that is known about one combatant. It holds state only: the rules are in the controllers and systems.
// The hero's saved record is a template; each run fights with a deep copy of it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "abilities/characters/custom_attack_data.h"
#include "abilities/characters/stat_name.h"
#include "abilities/effects/projectile_type.h"
#include "abilities/model/modifier.h"

namespace bw::Game {

struct BaseAbility;
struct CardModel;

struct ICharacterData {
  virtual ~ICharacterData() = default;

  // The holder of a stat's base value, without modifiers. Throws when the record lacks the stat.
  StatValue& Stat(StatName name) const { return *BaseStatsData.at(name); }

  // Whether the combatant takes part in the fight.
  bool IsActive() const { return _isActive; }
  void SetActive(bool active) { _isActive = active; }

  void ResetAfterRound();
  // Null when the skill line has no modifiers.
  const std::vector<IModifier>* GetAbilityModifiers(const std::string& skillTag) const;
  // Lets go of the cards, abilities and modifiers; the stats and flags stay.
  void Dispose();

  StatTable BaseStatsData;
  // Given to an enemy when it spawns in the simulator.
  std::vector<std::string> StartAbilities;
  Game::ProjectileType ProjectileType = Game::ProjectileType::Default;
  Game::ProjectileType RageProjectileType = Game::ProjectileType::Rage;
  Game::AttackType AttackType = Game::AttackType::Melee;
  // Change these two through the controller.
  SilentObservable<CharacterState> CurrentState;
  SilentObservable<Game::AttackState> AttackState;
  // Entered once a melee attacker is back in its place.
  CharacterState NextState = CharacterState::None;
  VFXType MeleeAttackVfx = VFXType::MeleeAttack;
  VFXType AfterHitVfx = VFXType::None;
  bool Died = false;

  // The rest lives for one run and is never saved.

  std::vector<StatModifier> StatsModifiers;
  std::vector<Ptr<CardModel>> HoldCards;
  std::vector<Ptr<CardModel>> ToUseCards;
  std::set<CharacterStatus> Statuses;
  // By skill line.
  OrderedMap<std::string, std::vector<IModifier>> AbilitiesModifiers;
  // By id.
  OrderedMap<std::string, Ptr<BaseAbility>> Abilities;
  // Replaces the animation of the ordinary melee attack.
  AnimationKey CustomAttackKey = AnimationKey::None;
  // When set, the next attack is this one.
  std::optional<Game::CustomAttackData> CustomAttackData;

  Event<Ptr<CardModel>> TakeCard, RemoveCard;
  Event<StatName> ModifierChanged;

  // Attacks made in this turn.
  int AttackCount = 0;
  // Whether a completed attack may roll for a combo.
  bool NeedCheckMulti = true;
  bool IsCombo = false;
  bool IsCounter = false;
  bool IsRage = false;
  bool IsDying = false;
  // Hits that did damage since the last reset.
  SilentObservable<int> HitsCount;
  // Hits that the current attack has to deliver, and has delivered.
  int NeedAttack = 0;
  int Attacked = 0;

 private:
  bool _isActive = false;
};

// Nothing in the game is an inventory item yet, but saves have a place for them.
struct IInventoryItem {
  BW_RECORD();
};

struct CharacterInventory {
  std::vector<Ptr<IInventoryItem>> Items;

  BW_RECORD(Items);
};

struct CharacterData : ICharacterData {
  Ptr<CharacterInventory> Inventory;
  // Raised at home, when the hero's stats have been worked out anew.
  Event<> StatsChanged;

  BW_RECORD(BaseStatsData, StartAbilities, ProjectileType, RageProjectileType, AttackType, CurrentState, NextState,
            AttackState, With<KnownMembers>("MeleeAttackVfx", MeleeAttackVfx),
            With<KnownMembers>("AfterHitVfx", AfterHitVfx), Inventory, Died);
};

}  // namespace bw::Game
