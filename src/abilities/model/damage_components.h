// The components that hurt and heal. Damage is in multiples of the author's Damage, heals in fractions of
// maximum health. What upgrade cards add is kept beside the configured value.
#pragma once

#include "abilities/characters/custom_attack_data.h"
#include "abilities/effects/projectile_type.h"
#include "abilities/model/visual_components.h"

namespace bw::Game {

struct ActiveBuff;

// A card that upgrades a component adds its numbers to the ability's, and may lower them: those are a `Change`.

// The damage of a use.
struct DamagePercentComponent : UpgradableComponent<DamagePercentComponent, AbilityComponentType::DamagePercent> {
  float Damage() const { return Value + _bonus; }
  void Merge(const DamagePercentComponent& source, int sign) { _bonus += sign * source.Value; }

  float Value = 0;

  BW_RECORD(With<Change>("Value", Value));

 private:
  float _bonus = 0;
};

// Dealt when a buff starts.
struct StartDamageComponent : UpgradableComponent<StartDamageComponent, AbilityComponentType::StartDamage> {
  float Damage() const { return Value + _bonus; }
  void Merge(const StartDamageComponent& source, int sign) { _bonus += sign * source.Value; }

  float Value = 0;
  bool UseOnlyFirstStack = false;

  BW_RECORD(With<Change>("Value", Value), UseOnlyFirstStack);

 private:
  float _bonus = 0;
};

// Dealt when a buff ends.
struct FinishDamageComponent : UpgradableComponent<FinishDamageComponent, AbilityComponentType::FinishDamage> {
  float Damage() const { return Value + _bonus; }
  void Merge(const FinishDamageComponent& source, int sign) { _bonus += sign * source.Value; }

  float Value = 0;

  BW_RECORD(With<Change>("Value", Value));

 private:
  float _bonus = 0;
};

// The element of the ability's damage.
struct ElementalTypeComponent : ComponentOf<AbilityComponentType::ElementalType> {
  ElementalType Type{};

  BW_RECORD(Type);
};

// With that chance the damage becomes `Value`.
struct DamageChanceComponent : UpgradableComponent<DamageChanceComponent, AbilityComponentType::DamageChance> {
  void Merge(const DamageChanceComponent& source, int sign);

  float Chance = 0;
  float Value = 0;

  BW_RECORD(With<bw::Chance>("Chance", Chance), With<Change>("Value", Value));
};

// Adds that fraction of the target's maximum health to the damage.
struct DamageByMaxHpComponent : ComponentOf<AbilityComponentType::DamageByMaxHp> {
  float Value = 0;

  BW_RECORD(Value);
};

// Raises the author's Damage against that fraction of the enemy's maximum health when a buff starts.
struct StartDamageByHpModifierComponent : ComponentOf<AbilityComponentType::StartDamageByHpModifier> {
  float Value = 0;

  BW_RECORD(Value);
};

// Seconds before the damage lands.
struct DamageDelayComponent : ComponentOf<AbilityComponentType::DamageDelay> {
  float Value = 0;

  BW_RECORD(Value);
};

// Seconds for which a use holds its owner's turn, for each projectile.
struct DurationComponent : ComponentOf<AbilityComponentType::Duration> {
  float Duration = 0;

  BW_RECORD(Duration);
};

// Arms a special strike on the author.
struct CustomAttackComponent : UpgradableComponent<CustomAttackComponent, AbilityComponentType::CustomAttack> {
  void Merge(const CustomAttackComponent& source, int sign);

  Game::CustomAttackData CustomAttackData{};

  BW_RECORD(CustomAttackData);
};

// With that chance the author is healed.
struct HealComponent : UpgradableComponent<HealComponent, AbilityComponentType::Heal>, IVfxComponent {
  float Heal() const { return Value + _bonus; }
  void Merge(const HealComponent& source, int sign);

  float Value = 0;
  float Chance = 0;

  BW_RECORD(Type, With<Change>("Value", Value), With<bw::Chance>("Chance", Chance));

 private:
  float _bonus = 0;
};

// Healed when a buff ends.
struct FinishHealComponent : UpgradableComponent<FinishHealComponent, AbilityComponentType::FinishHeal>, IVfxComponent {
  float Heal() const { return Value + _bonus; }
  void Merge(const FinishHealComponent& source, int sign) { _bonus += sign * source.Value; }

  float Value = 0;
  bool MultiplyByBuffStacks = false;

  BW_RECORD(Type, With<Change>("Value", Value), MultiplyByBuffStacks);

 private:
  float _bonus = 0;
};

// The look and flight of the ability's projectile. `Buffs` are the requests it carries, filled for each use.
struct ProjectileComponent : ComponentOf<AbilityComponentType::Projectile> {
  ProjectileType View{};
  int Speed = 0;
  VFXType HitVFX{};
  VFXType CastVfx{};
  float ShootDelay = 0;
  std::vector<Ptr<ActiveBuff>> Buffs;

  BW_RECORD(View, Speed, HitVFX, CastVfx, ShootDelay);
};

// Projectiles in one use.
struct ProjectileCountComponent : UpgradableComponent<ProjectileCountComponent, AbilityComponentType::ProjectileCount> {
  int Count() const { return Value + _bonus; }
  void Merge(const ProjectileCountComponent& source, int sign) { _bonus += sign * source.Value; }

  int Value = 0;

  BW_RECORD(With<Change>("Value", Value));

 private:
  int _bonus = 0;
};

// Marks a projectile that is only shown: its damage is dealt directly.
struct FakeProjectileComponent : ComponentOf<AbilityComponentType::FakeProjectile> {
  BW_RECORD();
};

// A component that names another ability to use.
struct IUseComponent {
  std::string Id;
};

// Fires a projectile ability.
struct UseProjectileComponent : ComponentOf<AbilityComponentType::UseProjectile>, IUseComponent {
  BW_RECORD(Id);
};

// Fires a projectile ability that is only shown.
struct UseFakeProjectileComponent : ComponentOf<AbilityComponentType::UseFakeProjectile>, IUseComponent {
  BW_RECORD(Id);
};

}  // namespace bw::Game
