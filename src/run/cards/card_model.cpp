/*
 * Checks that a set of cards can serve the draws made from it, and names the fallback cards of
 * each rarity. Both checks walk `OfferedRarities` and ask `Holds`. Each returns a message about
 * the first gap it meets, or an empty text when nothing is missing.
 */
#include "run/cards/card_model.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"

namespace bw::Game {
namespace {

// An empty `id` accepts any card of the rarity. Null entries are skipped.
bool Holds(const std::vector<Ptr<CardModel>>& cards, CardRarity rarity, std::string_view id = {}) {
  return std::ranges::any_of(cards, [&](const Ptr<CardModel>& card) {
    return card && card->Rarity == rarity && (id.empty() || card->Id == id);
  });
}

}  // namespace

const std::vector<std::string>& PlaceholderIds(CardRarity rarity) {
  static const OrderedMap<CardRarity, std::vector<std::string>> placeholders{
      {CardRarity::Common, {"idDEF1", "idBaseAttack1", "idMAXHP1"}},
      {CardRarity::Epic, {"idHugeDEF1", "idHugeBaseAttack1", "idHugeMAXHP1"}},
      {CardRarity::Legendary, {"idSuperDEF1", "idSuperBaseAttack1", "idSuperMAXHP1"}},
  };
  // Static because a reference to it is returned for Uncommon and Rare, and must outlive the call.
  static const std::vector<std::string> none;
  return placeholders.contains(rarity) ? placeholders.at(rarity) : none;
}

std::string OfEveryOfferedRarity::Lacks(const std::vector<Ptr<CardModel>>& cards) {
  for (const CardRarity rarity : OfferedRarities) {
    if (!Holds(cards, rarity)) return Format("it holds no {0} card, and an offer of that rarity draws from it", rarity);
  }
  return {};
}

std::string HoldsEveryPlaceholder::Lacks(const std::vector<Ptr<CardModel>>& cards) {
  for (const CardRarity rarity : OfferedRarities) {
    for (const std::string& id : PlaceholderIds(rarity)) {
      if (!Holds(cards, rarity, id))
        return Format("it holds no {0} card \"{1}\", and a draw of that rarity falls back on it", rarity, id);
    }
  }
  return {};
}

}  // namespace bw::Game
