// What rarities and skill trees are called, in the player's language. A value outside its enum throws.
#pragma once

#include <string>

#include "run/cards/card_enums.h"

namespace bw::Game {

namespace CardRarityExtensions {
std::string Localize(CardRarity rarity);  // everything below Epic is "common"
}

namespace CardTreeTypeExts {
std::string Localize(CardTreeType tree);  // empty for None
}

}  // namespace bw::Game
