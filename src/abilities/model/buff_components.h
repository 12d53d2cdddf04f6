// The components that hand out buffs, and those that say how long a buff lasts and what it changes meanwhile.
#pragma once

#include "abilities/characters/character_enums.h"
#include "abilities/characters/stat_name.h"
#include "abilities/model/ability_component.h"

namespace bw::Game {

struct AddBuffModel {
  // Of the buff's ability.
  std::string Id;
  float Chance = 0;
  Game::TargetType TargetType = Game::TargetType::Self;
  bool CanUseInEnemyTurn = false;
  // An upgrade adds a second entry instead of raising this one's chance.
  bool AddNew = false;

  BW_RECORD(Id, With<bw::Chance>("Chance", Chance), TargetType, CanUseInEnemyTurn, AddNew);
};

// Buffs that a use adds.
struct AddBuffsComponent : UpgradableComponent<AddBuffsComponent, AbilityComponentType::AddBuffs> {
  void Merge(const AddBuffsComponent& source, int sign);

  std::vector<Ptr<AddBuffModel>> Buffs;

  BW_RECORD(Buffs);
};

// Buffs that are added when a buff ends.
struct DisableAddBuffComponent : UpgradableComponent<DisableAddBuffComponent, AbilityComponentType::DisableAddBuffs> {
  void Merge(const DisableAddBuffComponent& source, int sign);

  std::vector<Ptr<AddBuffModel>> Buffs;

  BW_RECORD(Buffs);
};

// Whether a second instance of the buff stacks onto the first, and whether it lengthens it.
struct BuffComponent : ComponentOf<AbilityComponentType::Buff> {
  bool CanOverlap = false;
  bool CanIncrease = false;

  BW_RECORD(CanOverlap, CanIncrease);
};

// Rounds that a buff lasts.
struct RoundsDurationComponent : UpgradableComponent<RoundsDurationComponent, AbilityComponentType::RoundsDuration> {
  int Apply() const { return Duration + _bonus; }
  void Merge(const RoundsDurationComponent& source, int sign) { _bonus += sign * source.Duration; }
  std::string GetLocaleValue() const override { return ToText(Duration); }

  int Duration = 0;

  BW_RECORD(Duration);

 private:
  int _bonus = 0;
};

// The buff's count grows with each application instead of falling, and it ends at `MaxRounds`.
struct RoundsIncreaseComponent : ComponentOf<AbilityComponentType::RoundsIncrease> {
  int MaxRounds = 0;

  BW_RECORD(MaxRounds);
};

// Events that end a buff before its time.
struct FinishEarlyByTriggersComponent : ComponentOf<AbilityComponentType::FinishEarlyByTriggers> {
  std::vector<AbilityTrigger> Triggers;

  BW_RECORD(Triggers);
};

// Multiplies a buff's damage by its stacks, up to `MaxCount`.
struct OverlayDamagePercentMultiplyComponent : ComponentOf<AbilityComponentType::OverlayDamagePercentMultiply> {
  float Apply(float damage, float overlayCount) const { return std::min(MaxCount, overlayCount + 1) * damage; }
  std::string GetLocaleValue() const override { return ToText(MaxCount); }

  float MaxCount = 0;

  BW_RECORD(MaxCount);
};

// Multiplies a buff's stat changes by its stacks, up to `MaxCount`.
struct OverlayStatMultiplyComponent : ComponentOf<AbilityComponentType::OverlayStatMultiply> {
  float Apply(float overlayCount) const { return std::min(MaxCount, overlayCount + 1); }
  std::string GetLocaleValue() const override { return ToText(MaxCount); }

  float MaxCount = 0;

  BW_RECORD(MaxCount);
};

// Stat modifiers that hold while a buff lasts.
struct StartChangeStatComponent : UpgradableComponent<StartChangeStatComponent, AbilityComponentType::StartChangeStat> {
  void Merge(const StartChangeStatComponent& source, int sign);

  std::vector<Ptr<StatModifier>> StatModifiers;

  BW_RECORD(StatModifiers);
};

// Added to the stats for good when a buff starts.
struct StartAddPermStatComponent : ComponentOf<AbilityComponentType::StartAddPermStat> {
  OrderedMap<StatName, float> Stats;

  BW_RECORD(Stats);
};

// Stat modifiers that are applied with that chance.
struct StatChanceComponent : ComponentOf<AbilityComponentType::StatChance> {
  std::vector<Ptr<StatModifier>> StatModifiers;
  float Chance = 0;

  BW_RECORD(StatModifiers, With<bw::Chance>("Chance", Chance));
};

// The stat whose changes a buff watches.
struct StatChangeEventComponent : ComponentOf<AbilityComponentType::StatChangeEvent> {
  Game::StatName StatName{};

  BW_RECORD(StatName);
};

// Statuses that hold while a buff lasts.
struct AddStatusComponent : ComponentOf<AbilityComponentType::AddStatus> {
  std::vector<CharacterStatus> Statuses;

  BW_RECORD(Statuses);
};

// Marks a freeze: the buff is not used before its target's next round starts.
struct EnemyFreezeComponent : ComponentOf<AbilityComponentType::EnemyFreeze> {
  BW_RECORD();
};

}  // namespace bw::Game
