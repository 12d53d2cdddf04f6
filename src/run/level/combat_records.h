// The records that travel through a run's work queues, and the data of one spawned enemy.
#pragma once

#include <string>
#include <vector>

#include "abilities/characters/character_data.h"
#include "abilities/effects/vfx_data.h"
#include "abilities/model/ability_enums.h"
#include "run/cells/cell_types.h"
#include "ui/sound/audio_clip_type.h"

namespace bw::Game {

class BaseProjectile;
class EnemyCharacterController;
class IBaseCharacterController;
struct ActiveBuff;

// One request for a hit, which strikes its targets one after another.
struct DamageData {
  const Ptr<IBaseCharacterController>& GetCurrentTarget() const { return Targets.at(TargetIndex); }
  Vec2 GetTargetPos() const { return TargetsPos.at(TargetIndex); }
  bool HasNextTarget() const { return TargetIndex + 1 < std::ssize(Targets); }
  void ChangeTarget() { ++TargetIndex; }
  void SetDamageTarget() { DamageTarget = GetCurrentTarget(); }

  Ref<BaseProjectile> Projectile;
  // Set by the damage rules when the hit killed.
  bool Died = false;
  Ptr<IBaseCharacterController> Author;
  std::vector<Ptr<IBaseCharacterController>> Targets;
  // Of an ability's hit.
  OrderedMap<StatName, float> AttackStats;
  Game::ElementalType ElementalType{};
  // Of a weapon's hit.
  float AttackDamage = 0;
  // Parallel to `Targets`.
  std::vector<Vec2> TargetsPos;
  Ptr<IBaseCharacterController> DamageTarget;
  VFXType AfterHitVFX = VFXType::None;
  UI::AudioClipType AudioClipType{};
  // Put on the target by the hit.
  std::vector<Ptr<ActiveBuff>> Buffs;
  // Seconds before the hit is applied.
  float Delay = 0;
  bool IsRage = false;
  // A weapon's hit, as opposed to an ability's.
  bool IsCharacter = false;
  bool IsMagic = false;
  // Of the projectile.
  int Speed = 0;
  int TargetIndex = 0;
  ProjectileType Type{};
  bool IsCustom = false;
};

struct DamageReceivedData {
  Ptr<IBaseCharacterController> Author;
  Ptr<IBaseCharacterController> Target;
  float Damage = 0;

  bool operator==(const DamageReceivedData&) const = default;
};

struct DieData {
  Ptr<EnemyCharacterController> Enemy;

  bool operator==(const DieData&) const = default;
};

struct DropData {
  int GoldCount = 0;
  int XPCount = 0;
  Ptr<EnemyCharacterController> Enemy;
  std::string Text;

  bool operator==(const DropData&) const = default;
};

struct HealData {
  // A fraction of the target's maximum health.
  float Heal = 0;
  Game::VFXType VFXType = Game::VFXType::None;
  bool ShowStatus = false;
  Ptr<IBaseCharacterController> Target;

  bool operator==(const HealData&) const = default;
};

BW_ENUM(ViewStatusType, Heal, MaxHealth, Defense, Attack, Dodge, Counter, Crit, Combo, Miss, Exp, Gold, LevelUp,
        Sacrifice, Damage, Rage, Ultimate, InstantKill, InstantKillFail);

// A word that floats up over a combatant.
struct StatusTask {
  Ptr<IBaseCharacterController> Character;
  Game::ViewStatusType ViewStatusType{};
  float Value = 0;

  bool operator==(const StatusTask&) const = default;
};

// The handle by which a shown effect is asked to hide.
struct VfxHideData {
  int Id = 0;
  VFXType Type = VFXType::None;
  Ptr<IBaseCharacterController> Target;

  bool operator==(const VfxHideData&) const = default;
};

// One turn in the fight's queue.
struct BattleQueueData {
  Ptr<IBaseCharacterController> Character;
  bool IsCounterAttack = false;
};

struct EnemyData : CharacterData {
  // Takes over the look of `data` and the holders of its stats, after adding to them the stats that every enemy needs.
  void Init(EnemyData& data, std::string modelId);

  BattleEnemyType EnemyType = BattleEnemyType::Enemy;
  // The name of the enemy's template.
  std::string ViewType;
  std::string ModelId;

  BW_RECORD(Inherit<CharacterData>(this), EnemyType, ViewType, ModelId);
};

}  // namespace bw::Game
