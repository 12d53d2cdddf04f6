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
}  // namespace StatsHelper

}  // namespace bw::Core
