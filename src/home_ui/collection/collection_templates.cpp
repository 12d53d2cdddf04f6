/*
 * Builds the nodes of the collection's window and tab panel and hands the views references to the
 * parts they work with. BuildCollectionWindow adds a tab for each row of Trees;
 * BuildCollectionTabPanel makes the shelf of cards, the popup and the tooltip, and takes its tints
 * and icon ids from the same table. BuildCard is the template for cards on the shelf and in the
 * popup's grid, and CardFace also draws the popup's large card.
 */
#include "home_ui/collection/collection_templates.h"

#include "economy/rewards/reward_enums.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/room.h"
#include "ui/widgets/clickable_text.h"

namespace bw::UI {
namespace {

using Game::CardRarity;
using Game::CardTreeType;

struct TreeLook {
  CardTreeType Tree;
  const char* Icon;
  int IconAtlasId;  // of `Icon` in the text's sprites, assets/fonts/icons.sprites.json
  Color Tint;
};

// The rows are in the order in which the tabs are added to the grid. A tree without a row gets
// neither a tab nor an entry in VisualsByType.
constexpr TreeLook Trees[] = {
    {CardTreeType::Fire, "tree_fire", 1, Color::Hex(0xa8432a)},
    {CardTreeType::Ice, "tree_ice", 2, Color::Hex(0x2f86b8)},
    {CardTreeType::Poison, "tree_poison", 3, Color::Hex(0x3f8a3a)},
    {CardTreeType::Warrior, "tree_warrior", 4, Color::Hex(0x9a7030)},
    {CardTreeType::Curse, "tree_curse", 5, Color::Hex(0x66409c)},
    {CardTreeType::Stats, "tree_stats", 6, theme::Teal},
};

constexpr float CardSize = 216;
constexpr int MostStars = 3;

Ref<CollectionSkillTabButton> TreeButton(ui::Builder grid, const TreeLook& look) {
  const auto root = grid.Box(EnumName(look.Tree));
  auto& view = root.Add<CollectionSkillTabButton>();
  const auto card = root.Image(kit::SpriteOf(kit::Surface::Card)).Named("Open").Fill();
  view.Click = kit::Pressable(card);

  const auto emblem = card.Box("Emblem").Size(290).At(ui::Top, {0, -44});
  // Added before the icon and larger than the emblem, 400 against 290, so that it shows around the
  // icon's edge.
  kit::Glow(emblem, 400, look.Tint.WithAlpha(0.5f));
  view.Icon = emblem.Image(look.Icon).Fill();
  view.Name = card.Label("", theme::Heading.Wrapped(false)).Dock(ui::Bottom, 64, {24, 0, 24, 106});
  // The bar's bottom inset of 38 and its height of 52 make 90, which leaves 16 below the name,
  // whose inset is 106. Changing one of these means checking the others.
  const auto bar = kit::Bar(card, theme::Lime, 52).Dock(ui::Bottom, 52, {40, 0, 40, 38});
  view.Progress = bar;
  // Found by name, so this relies on the bar having a child called Value.
  view.ProgressText = bar.Find("Value");
  view.FullProgress = bar.Image("icon_tick").Size(72).Around(ui::Right, {-12, 4});

  // The locked face is a sibling of Open, also at full size and with a press of its own; neither
  // is hidden here.
  const auto locked = root.Image(kit::SpriteOf(kit::Surface::DarkCard)).Named("Locked").Fill();
  locked.Image("icon_lock").Size(190).Around(ui::Center, {0, 50});
  view.LockedChapterName = locked.Label("", theme::Subtitle).Dock(ui::Bottom, 70, {24, 0, 24, 60});
  view.Locked = locked;
  view.LockedClick = kit::Pressable(locked);
  // Put on the root and not on a face, so that it belongs to the open and the locked state alike.
  view.Notification = kit::Badge(root);
  return view;
}

ui::Builder CardFace(ui::Builder parent, float size) {
  const auto tile = kit::Tile(parent, Game::Rarity::Common, {}, size);
  auto& face = tile.Add<CollectionCardFace>();
  face.Tile = tile;
  const auto stars = tile.Row({.gap = -8}).Around(ui::Bottom, {0, size * 0.17f});
  // Stars scale with the tile but overlap by a fixed 8: at a size of 216 each is 56.16, and three
  // take 3 * 56.16 - 16 = 152.48 of the width.
  for (int star = 0; star < MostStars; ++star) face.Stars.push_back(stars.Image("Stars").Size(size * 0.26f));
  return tile;
}

void BuildCard(CollectionSkillCard& view, ui::Builder& ui) {
  const auto face = CardFace(ui.Size(CardSize), CardSize);
  view.Face = face;
  view.MainButton = kit::Pressable(face);

  // Added after the face and not quite opaque, so that the card still shows faintly through.
  const auto locked = ui.Image("kit_round").Named("Locked").Fill(4).Tint(theme::DeepNight.WithAlpha(0.78f));
  locked.Image("icon_lock").Size(84);
  view.LockedLayout = locked;
  view.LockedButton = locked.Tappable();

  const auto reward = ui.Box("ClaimCardReward");
  kit::Rays(reward, CardSize * 1.2f);
  reward.Image("Gems").Size(CardSize * 0.62f);
  kit::Badge(reward);
  view.RewardLayout = reward;
  view.RewardButton = kit::Pressable(reward);
}

Ref<CollectionSkillPopup> CardPopup(ui::Builder ui) {
  const auto root = ui.Box("CardPopup");
  auto& view = root.Add<CollectionSkillPopup>();
  const auto dialog = kit::Dialog(root, {.close = true, .dim = true});
  view.CloseButton = dialog.Find("Close");

  const auto header = dialog.Box("Header").Size(760, 150).Around(ui::Top, {0, -24});
  // The five ribbons share one header and are kept by rarity, with a single label for the name
  // over them. The first entry spells out std::pair so that the list's type can be deduced; the
  // others can then be bare braces.
  for (const auto& [rarity, color] : {std::pair(CardRarity::Common, kit::RibbonColor::Teal),
                                      {CardRarity::Uncommon, kit::RibbonColor::Teal},
                                      {CardRarity::Rare, kit::RibbonColor::Teal},
                                      {CardRarity::Epic, kit::RibbonColor::Purple},
                                      {CardRarity::Legendary, kit::RibbonColor::Gold}}) {
    view.HeaderBgs[rarity] = kit::Ribbon(header, {}, color);
  }
  view.Name = header.Label("", theme::Title).Fill({90, 4, 90, 40});
  // The header was added after the dialog had made this button, so the button goes to the end of
  // its siblings to lie over the ribbons.
  view.CloseButton->GetNode().SetAsLastSibling();

  const auto summary = dialog.Row({.gap = theme::LargeGap});
  view.Face = CardFace(summary, 240);
  const auto words = summary.Column({.gap = theme::SmallGap}).Width(380);
  view.Rarity = words.Label("", theme::Heading.Aligned(ui::Left));
  view.Type = words.Label("", theme::Body.Aligned(ui::Left));
  view.Description = kit::Body(kit::Panel(dialog, kit::Surface::Inset)).Named("Description").Add<ClickableText>();

  const auto combining = dialog.Column({.gap = theme::SmallGap});
  kit::Caption(combining, "collection_combines");
  view.CombiningParent = combining.Grid({.cell = {CardSize, CardSize}, .gap = {theme::Gap, theme::Gap}, .columns = 3});
  view.CombiningParent->Add<kit::MakesRoom>();
  view.CombiningLayout = combining;
  view.NoCombiningText = kit::Caption(dialog, "collection_no_combining");
  view.CombiningCard = ui::Template("CombiningCard", BuildCard);
  return view;
}

Ref<CollectionTooltip> CardTooltip(ui::Builder ui) {
  const auto bubble = kit::Tooltip(ui, 720);
  auto& view = bubble.Add<CollectionTooltip>();
  const auto heading = bubble.Row({.gap = theme::SmallGap});
  view.TreeIcon = heading.Image(Trees[0].Icon).Size(72);
  view.Title = kit::Heading(heading);
  view.Description = kit::Body(bubble);
  view.ShowFullInfo = kit::Button(bubble.Row(), "collection_details", kit::Blue);
  return view;
}

}  // namespace

void BuildCollectionWindow(CollectionWindow& view, ui::Builder& ui) {
  const auto page = kit::Page(ui, {.title = "mechanic_Collection_name"});
  const auto summary = kit::PanelRow(page, kit::Surface::DarkCard);
  kit::Text(summary, "collection_found", theme::LightBody.Wrapped(false));
  const auto bar = kit::Bar(summary, theme::Gold).Grow();
  view.SkillsCountProgress = bar;
  view.SkillsCount = bar.Find("Value");
  view.InfoButton = kit::InfoButton(summary);

  // Two columns take 2 * 484 + 20 = 988 units of width.
  const auto grid =
      page.Scroll({.padding = {0, 16}}).Content().Grid({.cell = {484, 520}, .gap = {20, 20}, .columns = 2});
  grid.Add<kit::MakesRoom>();
  for (const TreeLook& look : Trees) view.Tabs[look.Tree] = TreeButton(grid, look);
}

void BuildCollectionTabPanel(CollectionTabPanel& view, ui::Builder& ui) {
  const auto page = kit::Page(ui);
  view.Bg = ui.Find("Backdrop");
  ui.Find("Backdrop").Add<ParticleSystem>("fireflies", true);
  for (const TreeLook& look : Trees) view.VisualsByType[look.Tree] = {look.Tint, look.IconAtlasId};

  // The title leads with the tree's icon.
  const auto heading = page.Row({.gap = theme::Gap}).Height(170);
  view.TabTitle = heading.Label("", theme::Title.Sized(84));
  view.CloseButton = kit::BackButton(heading).At(ui::Left);

  // Four columns of cards take 4 * 216 + 3 * 20 = 924 units, so a larger CardSize has to be
  // weighed against the shelf's width.
  const auto shelf = kit::Panel(page, kit::Surface::DarkInset).Grow();
  view.CardsParent =
      shelf.Scroll({.padding = {0, 16}}).Content().Grid({.cell = {CardSize, CardSize}, .gap = {20, 32}, .columns = 4});
  view.CardsParent->Add<kit::MakesRoom>();
  view.Card = ui::Template("Card", BuildCard);
  // The popup and the tooltip are built on the window and not on the page, so they stay outside
  // the scrolling shelf and come after it in order.
  view.Popup = CardPopup(ui);
  view.EffectTooltip = CardTooltip(ui);
}

}  // namespace bw::UI
