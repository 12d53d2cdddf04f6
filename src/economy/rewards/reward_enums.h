// The vocabulary of rewards: what they are, where they come from and how precious they are.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

BW_ENUM(RewardType, none = 0, gold = 1, runes = 2, equip = 3, scrolls = 5, chest = 6, gems = 7, energy = 8,
        silverKeys = 9, goldKeys = 10);

// Travels with every wallet change. A grant with any source but NONE is kept off the displayed balance until that
// source is released.
BW_ENUM(RewardSource, NONE = 0, REWARD_WINDOW = 1, COMPLETE_LEVEL = 3, SETTINGS_WINDOW, CHEAT_WINDOW, BANK_WINDOW, SHOP,
        AD_PLACEMENT, OFFER_WINDOW, ENERGY_SPEND, ENERGY_SHOP, ENERGY_RESTORE, RETURN_FROM_MERGE, DAILY_QUEST,
        ACHIEVEMENTS, COLLECTION_REWARD, STATE_VALIDATION, STARS_EVENT, STAR_REWARD, UPGRADES_CHECKPOINT);

BW_ENUM(Rarity, None, Common, Uncommon, Rare, Epic, Legend, Myth);

constexpr Rarity NextRarity(Rarity rarity) { return static_cast<Rarity>(static_cast<int>(rarity) + 1); }

// The size of a tiered reward. A size grants its own reward and those of all smaller sizes.
BW_ENUM(VRRType, None, Small, Medium, Big);

}  // namespace bw::Game
