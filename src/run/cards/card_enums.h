// How skill cards are sorted.
#pragma once

#include "engine/core/enum.h"

namespace bw::Game {

// Offers only ever hold Common, Epic and Legendary cards.
BW_ENUM(CardRarity, Common, Uncommon, Rare, Epic, Legendary);
BW_ENUM(CardTreeType, None, Stats, Fire, Ice, Poison, Warrior, Curse);
BW_ENUM(CardType, Stat, Skill, SkillUpgrade);
BW_ENUM(CardUseType, Hold, Use);
BW_ENUM(CardViewType, Give, Take);

}  // namespace bw::Game
