/*
 * Looks up an offer's icon and background colour in fixed tables, and lays out its rewards as
 * tiles. The two lookups treat an unknown key differently: the icon falls back to a default, while
 * the colour comes back empty and the caller decides.
 */
#include "home_ui/offers/offer_visuals.h"

#include "engine/core/strings.h"
#include "home_ui/equipment/equip_item_view.h"
#include "shell/util/display_names.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tile.h"

namespace bw::UI::OfferVisualConfig {
namespace {

using Game::OfferColor;

// Entries must be in lower case, because only the requested name is lowered before the search. The
// first entry is also the fallback, so moving it changes what unknown names show.
constexpr std::array<std::string_view, 7> AvailableIcons{"offer_supplies",       "offer_island",   "offer_second_wind",
                                                         "offer_hot_streak",     "offer_lamp_oil", "offer_ads_free",
                                                         "offer_ads_free_active"};

const std::map<OfferColor, Color> Backgrounds{
    {OfferColor::Green, Color::Hex(0x4aa85a)},  {OfferColor::Blue, Color::Hex(0x3a92d8)},
    {OfferColor::Purple, Color::Hex(0x9558d6)}, {OfferColor::Red, Color::Hex(0xd8503c)},
    {OfferColor::Gold, Color::Hex(0xe5a62c)},
};

void MarkItem(ui::Builder tile, const Game::EquipData& item, float size) {
  const Color color = kit::ColorOf(item.Rarity);
  kit::Tag(tile, kit::Raw(Core::LocaleHelper::GetRarityName(item.Rarity)), color).Around(ui::Top, {0, 4});
  // Sizes follow the tile: at 170 the badge is 57.8 wide, and the slot icon is inset by 10.2.
  const auto badge = tile.Image("slot_badge").Tint(color).Size(size * 0.34f).Around(ui::BottomLeft, {20, 26});
  badge.Image(SlotIcon(item.EquipModel->Slot)).Fill(size * 0.06f).Tint(theme::Ink);
}

}  // namespace

std::string_view GetSpriteByName(std::string_view name) {
  const auto found = std::ranges::find(AvailableIcons, ToLower(name));
  // The result points into the table and not into the argument, so it stays valid after the
  // caller's string is gone.
  return found == AvailableIcons.end() ? AvailableIcons.front() : *found;
}

std::optional<Color> GetBackground(OfferColor color) {
  return Backgrounds.contains(color) ? std::optional(Backgrounds.at(color)) : std::nullopt;
}

void ShowRewards(Node& parent, const Game::RewardList& rewards, float tileSize) {
  parent.DestroyChildren();
  for (const Ptr<Game::IReward>& reward : rewards) {
    const RewardWindowObject& view = AddRewardTile(parent, reward, {.size = tileSize});
    const auto item = reward.As<Game::EquipReward>();
    // The cast yields null for other kinds of reward, and an equipment reward may itself hold no
    // item, so both are checked before the item is read.
    if (item && item->Equip) MarkItem(view.Tile().GetNode(), *item->Equip, tileSize);
  }
}

}  // namespace bw::UI::OfferVisualConfig
