// What every view of an offer draws alike: its icon, its colour and its rewards.
#pragma once

#include <optional>
#include <string_view>

#include "economy/offers/offer_records.h"
#include "engine/core/math.h"

namespace bw {
class Node;
}

namespace bw::UI::OfferVisualConfig {

// The icon of that name, in whatever case; the first of them all for a name that has none.
std::string_view GetSpriteByName(std::string_view name);

// Not every colour has one.
std::optional<Color> GetBackground(Game::OfferColor color);

// In place of the parent's children. An item also shows its slot and its rarity.
void ShowRewards(Node& parent, const Game::RewardList& rewards, float tileSize);

}  // namespace bw::UI::OfferVisualConfig
