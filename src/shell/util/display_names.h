// What stats, rarities and currencies are called on screen, and how they look. A value outside its enum throws.
#pragma once

#include <string>
#include <vector>

#include "abilities/characters/stat_name.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/math.h"

namespace bw::Core {

namespace ColorHelper {
// `None` has no colour, and throws.
Color GetRarityColor(Game::Rarity rarity);
}  // namespace ColorHelper

namespace LocaleHelper {
std::string GetShortStatName(Game::StatName statName);
std::string GetRarityName(Game::Rarity rarity);
// Empty for a reward that is no currency, and for energy.
std::string GetRewardName(Game::RewardType type);
// Every term that those three look up.
std::vector<std::string> Terms();
}  // namespace LocaleHelper

namespace StatsHelper {
bool StatNeedPercent(Game::StatName statName);
// A stat as the player reads it: whole, halves to the even neighbour, as the fight makes health and every change of a
// stat whole. Every screen that shows a stat (or what an item or an upgrade adds to it) rounds it here, so that one
// value reads alike wherever it is shown.
float Shown(float value);
// What a change from one value of a stat to another adds as the player reads it: the difference of the two values as
// they read, so that a value, its gain and the value after it add up wherever they are shown together.
float ShownGain(float before, float after);
// A share as a whole percentage ("12%"), any other stat as its shown value in the number format.
std::string StatText(Game::StatName statName, float value);
}  // namespace StatsHelper

}  // namespace bw::Core
