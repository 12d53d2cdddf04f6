/*
 * Builds the item panel from top to bottom: the summary, the description, an inset sheet of stats
 * and bonuses, and the actions. The helpers collect what they make in one Parts, which is bound to
 * the view at the end. Most texts start blank, because the panel writes them once it has an item.
 * The reward panel is the same layout with its actions hidden.
 */
#include "home_ui/equipment/equip_item_panel.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

// Shared by the power and the stat rows, so that all gains look alike.
constexpr ui::TextStyle GainStyle = theme::Number.Colored(theme::Lime).Aligned(ui::Left);

void BuildStatRow(EquipStatItem& view, ui::Builder& ui) {
  ui.AsRow({.gap = theme::Gap}).Height(76).GrowAcross();
  view.IconImage = ui.Image("icon_power").Size(68);
  view.NameText = ui.Label("", theme::Body.Aligned(ui::Left)).Grow();
  view.StatText = ui.Label("", theme::Heading.Wrapped(false)).Named("Value");
  // The fixed width keeps the room for the gain, so the value beside it stays put when the text
  // appears.
  view.NewValueText = ui.Label("", GainStyle).Width(150);
}

void BuildBonusRow(EquipBonusItem& view, ui::Builder& ui) {
  ui.AsRow({.gap = theme::Gap}).Height(70).GrowAcross();
  const auto gem = ui.Image("slot_badge").Size(64);
  view.RarityImage = gem;
  // A child of the gem, so it lies on top of it and can be hidden without it.
  view.Lock = gem.Image("icon_lock").Size(44);
  view.BonusText = ui.Label("", theme::Body.Aligned(ui::Left)).Grow();
}

void Summary(EquipItemPanel::Parts& parts, ui::Builder dialog) {
  const auto summary = dialog.Row({.gap = theme::LargeGap});
  parts.equipItemView = ItemTile(summary, 250);
  const auto facts = summary.Column({.gap = theme::SmallGap}).Grow();

  // One tag serves as both the image to tint and the label to write.
  const auto rarity = kit::Tag(facts.Row({.align = ui::Left}), {}).Named("Rarity");
  parts.rarityImage = rarity;
  parts.itemRarityText = rarity;

  const auto level = facts.Row({.gap = theme::SmallGap, .align = ui::Left});
  kit::Text(level, "LVL_text", theme::Body.Wrapped(false));
  parts.itemLvlText = level.Label("", theme::Heading.Wrapped(false)).Named("Level");

  const auto power = facts.Row({.gap = theme::SmallGap, .align = ui::Left});
  power.Image("icon_power").Size(72);
  parts.itemPowerText = power.Label("", theme::Heading.Wrapped(false)).Named("Power");
  parts.itemNewPowerText = power.Label("", GainStyle);
}

void Actions(EquipItemPanel::Parts& parts, ui::Builder dialog) {
  const auto actions = dialog.Column({.gap = theme::SmallGap}).Named("Actions");
  // The runes are only a start: ShowPrice sets the icon to the currency of the price.
  const auto price = kit::Amount(actions.Row(), "Runes").Named("Price").Background("kit_pill").Size(420, 84);
  parts.priceButton = kit::Pressable(price);
  parts.currencyImage = price.Find("Icon");
  parts.itemPriceText = price;

  const auto upgrades = actions.Row({.gap = theme::Gap});
  const auto levelUp = kit::Button(upgrades, {}).Named("Upgrade").Grow();
  const auto toCap = kit::Button(upgrades, "equipment_max_button", kit::Gold).Named("UpgradeToCap").Grow();
  const auto equip = kit::Button(actions.Row(), {}, kit::Blue).Named("Equip").Grow();
  parts.levelUpButton = levelUp;
  parts.upgradeButtonText = levelUp;
  parts.maxButton = toCap;
  parts.equipButton = equip;
  parts.equipButtonText = equip;
  // Both marks go into one list, since CheckButtonsState shows or hides them together.
  parts.levelupNotifs = {kit::Badge(levelUp), kit::Badge(toCap)};
  for (const ui::Builder& button : {levelUp, toCap, equip}) kit::Animate(button);
}

}  // namespace

void BuildEquipItemPanel(EquipItemPanel& view, ui::Builder& ui) {
  // The blank title is the place where UpdateValues writes the item's name.
  const auto dialog =
      kit::Dialog(ui, {.title = kit::Raw(" "), .close = true, .dim = true, .ribbon = kit::RibbonColor::Teal});
  EquipItemPanel::Parts parts;
  parts.itemName = dialog.Find("Title");
  parts.closeButton = dialog.Find("Close");
  Summary(parts, dialog);
  parts.descriptionText = kit::Caption(dialog);

  const auto sheet = kit::Panel(dialog, kit::Surface::Inset);
  parts.statContainer = sheet.Column();
  kit::Divider(sheet);
  parts.bonusContainer = sheet.Column();
  // Only templates here: the number of rows depends on the item, so HandleArguments makes them.
  parts.statItem = ui::Template("Stat", BuildStatRow);
  parts.bonusItem = ui::Template("Bonus", BuildBonusRow);

  Actions(parts, dialog);
  // Comes last, as it moves the parts away; the panel's handlers and updates reach the controls
  // only through what is bound here.
  view.Bind(std::move(parts));
}

void BuildRewardEquipItemPanel(RewardEquipItemPanel& view, ui::Builder& ui) {
  BuildEquipItemPanel(view, ui);
  // Hidden and not left out, because the shared panel code still subscribes to these buttons and
  // writes to these labels.
  ui.Find("Actions").Hidden();
}

}  // namespace bw::UI
