/*
 * Maps stats, rarities and rewards to colours and localized names, and formats stat values for
 * display. The tables decide what has a name, and Terms walks the same ones, so a new entry is
 * both looked up and listed. Range checks come before the lookups for stats and rarities; a valid
 * value without a name gets a fallback text instead of an exception.
 */
#include "shell/util/display_names.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "shell/util/numbers.h"
#include "state/locale/localization.h"

namespace bw::Core {
namespace {

using Game::Rarity;
using Game::RewardType;
using enum Game::StatName;

const OrderedMap<Rarity, Color> RarityColors{
    {Rarity::Common, Color::Hex(0x8799AE)},
    {Rarity::Uncommon, Color::Hex(0x20BE00)},
    {Rarity::Rare, Color::Hex(0x00A8FF)},
    {Rarity::Epic, Color::Hex(0xEE5EFF)},
    {Rarity::Legend, White},
    {Rarity::Myth, White},
};

// Legend and Myth are valid but have no term, so GetRarityName answers "No locale" for them, as it
// does for None.
const OrderedMap<Rarity, std::string_view> RarityTerms{
    {Rarity::Common, "lootType_common"},
    {Rarity::Uncommon, "lootType_uncommon"},
    {Rarity::Rare, "lootType_rare"},
    {Rarity::Epic, "lootType_epic"},
};

const OrderedMap<RewardType, std::string_view> RewardTerms{
    {RewardType::gold, "resourceWindow_gold"},       {RewardType::runes, "resourceWindow_runes"},
    {RewardType::scrolls, "resourceWindow_scrolls"}, {RewardType::gems, "resourceWindow_gems"},
    {RewardType::silverKeys, "key_silver_text"},     {RewardType::goldKeys, "key_gold_text"},
};

// A stat outside this list reads "no locale" and is left out of Terms. Adding one calls for a
// localized text under the key that TermOf builds.
constexpr std::array NamedStats{Damage,  MaxHealth,     Protection,  CritChance,       CritDamage,
                                Evasion, CounterAttack, ComboAttack, RageChargeAttack, RageDamage};

// All other stats are shares.
constexpr std::array AbsoluteStats{Damage,        MaxHealth,      Protection,        CurrentShield,
                                   CurrentHealth, CurrentRage,    InstantKillActive, InstantKillReduction,
                                   Revive,        ReviveMaxCount, ReviveCount};

// The key contains the enum member's name, so renaming a member also changes the term it needs.
std::string TermOf(Game::StatName statName) { return "statBoost_" + EnumName(statName); }

void Require(bool inRange, std::string_view argument) {
  if (!inRange) throw std::out_of_range(Format("The argument {0} is out of range", argument));
}

// Damage and AddBuffMultiplier are taken as the lowest and highest values of the enum; a stat
// numbered outside them is refused.
void RequireStat(Game::StatName statName) { Require(statName >= Damage && statName <= AddBuffMultiplier, "statName"); }

}  // namespace

Color ColorHelper::GetRarityColor(Rarity rarity) {
  Require(RarityColors.contains(rarity), "rarity");
  return RarityColors.at(rarity);
}

std::string LocaleHelper::GetShortStatName(Game::StatName statName) {
  RequireStat(statName);
  return std::ranges::count(NamedStats, statName) ? Localize(TermOf(statName)) : "no locale";
}

std::string LocaleHelper::GetRarityName(Rarity rarity) {
  Require(rarity >= Rarity::None && rarity <= Rarity::Myth, "rarity");
  const auto* term = RarityTerms.Find(rarity);
  return term ? Localize(*term) : "No locale";
}

std::string LocaleHelper::GetRewardName(RewardType type) {
  // Unlike stats and rarities, rewards have no range check: whatever the table lacks gives an
  // empty text.
  const auto* term = RewardTerms.Find(type);
  return term ? Localize(*term) : "";
}

std::vector<std::string> LocaleHelper::Terms() {
  std::vector<std::string> terms;
  for (const Game::StatName stat : NamedStats) terms.push_back(TermOf(stat));
  for (const auto& [rarity, term] : RarityTerms) terms.emplace_back(term);
  for (const auto& [type, term] : RewardTerms) terms.emplace_back(term);
  return terms;
}

bool StatsHelper::StatNeedPercent(Game::StatName statName) {
  RequireStat(statName);
  return std::ranges::count(AbsoluteStats, statName) == 0;
}

// Adding zero turns the -0 that a small loss rounds to into 0.
float StatsHelper::Shown(float value) { return std::nearbyint(value) + 0.f; }

// From 10.4 to 10.6 the gain is 1, because the player reads 10 and then 11; rounding the raw
// difference of 0.2 would give 0.
float StatsHelper::ShownGain(float before, float after) { return Shown(after) - Shown(before); }

std::string StatsHelper::StatText(Game::StatName statName, float value) {
  // The share is multiplied before it is rounded, or 0.125 would become 0. As it is, 12.5 goes to
  // the even neighbour and reads 12%.
  if (StatNeedPercent(statName)) return Format("{0}%", Shown(value * 100));
  return DigitExtensions::FormatNumber(Shown(value));
}

}  // namespace bw::Core
