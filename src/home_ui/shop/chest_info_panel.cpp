/*
 * Fills a dialog with one block per rarity, each a grid of reward tiles with their chances
 * beneath. BuildChestInfoPanel binds an empty title and scroll area, and HandleArguments later
 * writes the title and adds the blocks in the order in which the rates list them.
 */
#include "home_ui/shop/chest_info_panel.h"

#include "home_ui/shop/shop_cards.h"
#include "shell/util/display_names.h"
#include "state/locale/localization.h"
#include "ui/rewards/reward_tile.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr int ColumnCount = 5;
constexpr float TileSize = 150;

void AddBlock(ui::Builder content, Game::Rarity rarity, const std::vector<Game::ChestRates::Chance>& chances) {
  const auto block = kit::Panel(content, kit::Surface::DarkInset).Named(EnumName(rarity));
  // Rarity None does not get a rarity name: its block is headed as supplies instead.
  const bool isSupplies = rarity == Game::Rarity::None;
  block.Label(isSupplies ? Localize("chest_rates_supplies") : Core::LocaleHelper::GetRarityName(rarity),
              theme::Number.Colored(kit::ColorOf(rarity)));

  // Cells are 50 taller than the 150 tile, which leaves room for the percentage under it.
  const auto grid = block.Grid({.cell = {TileSize, TileSize + 50}, .gap = {12, 12}, .columns = ColumnCount});
  for (const auto& [reward, percent] : chances) {
    const auto entry = grid.Column().Named("Entry");
    AddRewardTile(entry.GetNode(), reward, {.size = TileSize});
    // The value is already in percent and is not multiplied: 12.5 is written "12.50%", and 0.125
    // would be "0.13%" or "0.12%", depending on rounding.
    entry.Label(Format("{0:F2}%", percent), theme::Outlined.Sized(34).Wrapped(false)).Named("Percent");
  }
}

}  // namespace

void ChestInfoPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.close->Clicked.Subscribe(*this, [this] { _viewManager->Hide(ThisPanel); });
}

void ChestInfoPanel::HandleArguments(Game::ChestRates rates) {
  // The chest's own name is a term too, so it is localized before it goes into the title.
  _parts.title->SetText(Localize("chest_rates_title", Localize(ChestLook::Of(rates.ChestType).NameTerm)));
  for (const auto& [rarity, chances] : rates.RarityDatas) AddBlock(*_parts.content, rarity, chances);
}

void BuildChestInfoPanel(ChestInfoPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = kit::Raw(" "),
                                       .close = true,
                                       .dim = true,
                                       .width = 1010,
                                       .height = 1560,
                                       .ribbon = kit::RibbonColor::Teal,
                                       .dark = true});
  view.Bind({.title = dialog.Find("Title"),
             .content = dialog.Scroll({.gap = theme::Gap}).Content(),
             .close = dialog.Find("Close")});
}

}  // namespace bw::UI
