/*
 * Turns a rarity or a skill tree into a localization key and returns the text that
 * `Core::Localize` gives for it.
 */
#include "run/cards/card_names.h"

#include <stdexcept>

#include "state/locale/localization.h"

namespace bw::Game {

std::string CardRarityExtensions::Localize(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::Common:
    case CardRarity::Uncommon:
    // The `Core::` is needed: a plain `Localize` would find this function itself.
    case CardRarity::Rare: return Core::Localize("Common_text");
    case CardRarity::Epic: return Core::Localize("Epic_text");
    case CardRarity::Legendary: return Core::Localize("Legendary_text");
  }
  // Reached when a number cast to the enum matches no case.
  throw std::out_of_range("CardRarity");
}

std::string CardTreeTypeExts::Localize(CardTreeType tree) {
  switch (tree) {
    // Returns before any lookup, so None needs no key.
    case CardTreeType::None: return {};
    case CardTreeType::Stats: return Core::Localize("other_text");
    case CardTreeType::Fire: return Core::Localize("fire_text");
    case CardTreeType::Ice: return Core::Localize("ice_text");
    case CardTreeType::Poison: return Core::Localize("poison_text");
    case CardTreeType::Warrior: return Core::Localize("warrior_text");
    case CardTreeType::Curse: return Core::Localize("curse_text");
  }
  throw std::out_of_range("CardTreeType");
}

}  // namespace bw::Game
