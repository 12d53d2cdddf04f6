// A card's picture in the frame of its rarity, with a star for each level above the first and the badge of its tree.
// Every view of a card in a run is built round one. Showing a card leaves nothing of the one before.
#pragma once

#include <vector>

#include "engine/core/ptr.h"
#include "engine/ui/builder.h"
#include "run/cards/card_enums.h"

namespace bw::Game {
struct CardModel;
}

namespace bw::UI {

struct CardRarityLook {
  // Throws for a rarity that no offer holds.
  static const CardRarityLook& Of(Game::CardRarity rarity);

  std::string_view Frame;
  Color Tint, TextTint;
};

class CardEmblem final : public Component {
 public:
  struct Parts {
    Ref<ui::Image> frame, iconImage, treeImage;
    std::vector<Ref<Node>> stars;
  };
  explicit CardEmblem(Parts parts) : _parts(std::move(parts)) {}

  // Both `icon` and `card` may be null.
  void Show(const Sprite* icon, Game::CardRarity rarity, const Game::CardModel* card);

 private:
  Parts _parts;
};

// Converts to a `CardEmblem`.
ui::Builder Emblem(ui::Builder parent, float size);

// Null when there is no such sprite.
const Sprite* IconOf(const Game::CardModel& card);

}  // namespace bw::UI
