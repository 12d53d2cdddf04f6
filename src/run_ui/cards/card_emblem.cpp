/*
 * Puts together a card's picture and fills it in. Emblem builds the nodes once with default
 * sprites and adds the component; Show then sets frame, icon, stars and badge on every call, so
 * one emblem can serve card after card.
 */
#include "run_ui/cards/card_emblem.h"

#include "engine/core/inject.h"
#include "run/cards/card_model.h"
#include "state/resources/resource_manager.h"
#include "ui/kit/theme.h"

namespace bw::UI {
namespace {

using Game::CardRarity;
using Game::CardTreeType;

constexpr auto DefaultIcon = "icon_power";
constexpr int MostStars = 3;

const OrderedMap<CardTreeType, std::string_view> SkillTreeIconDictionary{
    {CardTreeType::Fire, "tree_fire"},       {CardTreeType::Ice, "tree_ice"},     {CardTreeType::Poison, "tree_poison"},
    {CardTreeType::Warrior, "tree_warrior"}, {CardTreeType::Curse, "tree_curse"},
};

}  // namespace

// The table is built on the first call and stays until the program ends, so the reference may be
// kept. Uncommon and Rare have no entry and throw.
const CardRarityLook& CardRarityLook::Of(CardRarity rarity) {
  static const OrderedMap<CardRarity, CardRarityLook> looks{
      {CardRarity::Common, {"kit_tile_common", Color::Hex(0xa9bcc6), theme::Brown}},
      {CardRarity::Epic, {"kit_tile_epic", theme::Violet, Color::Hex(0x7338b5)}},
      {CardRarity::Legendary, {"kit_tile_legend", theme::Gold, Color::Hex(0xb35f0a)}},
  };
  if (const CardRarityLook* look = looks.Find(rarity)) return *look;
  throw std::out_of_range("Unknown card rarity");
}

void CardEmblem::Show(const Sprite* icon, CardRarity rarity, const Game::CardModel* card) {
  _parts.frame->SetSprite(CardRarityLook::Of(rarity).Frame);
  _parts.iconImage->Picture = icon;
  if (!icon) _parts.iconImage->SetSprite(DefaultIcon);

  // Level 3 leaves 2, so the first two stars light up and the third stays off. From level 4 on all
  // three are lit, and without a card none is.
  int starsLeft = card ? card->Level - 1 : 0;
  for (const Ref<Node>& star : _parts.stars) star->SetActive(starsLeft-- > 0);

  // A card whose tree is not in the table gets no badge.
  const std::string_view* tree = card ? SkillTreeIconDictionary.Find(card->TreeType) : nullptr;
  SetActive(_parts.treeImage, tree != nullptr);
  if (tree) _parts.treeImage->SetSprite(*tree);
}

ui::Builder Emblem(ui::Builder parent, float size) {
  const auto frame = parent.Image("kit_tile_common").Named("Emblem").Size(size);
  CardEmblem::Parts parts{.frame = frame};
  parts.iconImage = frame.Image(DefaultIcon).Named("Icon").Span({0.11f, 0.13f}, {0.89f, 0.91f});
  parts.treeImage = frame.Image("tree_stats").Named("Tree").Size(size * 0.34f).Around({0.1f, 0.9f});
  // The negative gap makes the stars overlap: at size 190 each is 57 wide and lies 7.6 over the
  // next.
  const auto stars = frame.Row({.gap = -size * 0.04f}).Named("Stars").Around({0.5f, 0.08f});
  for (int star = 0; star < MostStars; ++star)
    parts.stars.push_back(stars.Image("Stars").Named("Star").Size(size * 0.3f).Hidden());
  frame.Add<CardEmblem>(std::move(parts));
  return frame;
}

const Sprite* IconOf(const Game::CardModel& card) {
  return Resolve<Core::IResourceManager>().GetSpriteByName(card.IconKey, Core::ResourceGroup::skills_icons);
}

}  // namespace bw::UI
