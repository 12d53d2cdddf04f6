/*
 * Builds the page of the Equip tab and ties its life to the service that fills it.
 * BuildEquipWindow creates the nodes and stores references to them in the controller, and Show
 * hands the controller to the service, which subscribes to those nodes and writes into them.
 * Building therefore has to come before the first Show. Hide lets go of the service again once the
 * base class has finished hiding.
 */
#include "home_ui/equipment/equip_window.h"

#include <array>

#include "engine/core/enum.h"
#include "home_ui/equipment/equip_window_service.h"
#include "home_ui/hero/stat_look.h"
#include "ui/kit/kit.h"

namespace bw::UI {
namespace {

using Game::EquipSlot;
using Game::StatName;

constexpr float SlotSize = 196;

// Registers each tile under its slot as it builds it. The service looks slots up with `at`, so a
// slot that an item can have needs a tile here.
void SlotColumn(EquipWindowController& view, ui::Builder stage, Vec2 side, std::array<EquipSlot, 3> slots) {
  const auto column = stage.Column({.gap = 20}).Width(SlotSize + theme::Gap).At(side);
  for (const EquipSlot slot : slots) view.Slots[slot] = ItemTile(column, SlotSize, slot).Named(EnumName(slot) + "Slot");
}

}  // namespace

Task<> EquipWindowController::Show() {
  // Init comes first, so the window already has its items and stats when the base class starts to
  // show it.
  _service->Init(*this);
  return BaseUIController::Show();
}

Task<> EquipWindowController::Hide() {
  // Dispose waits for this, because it takes the window away from the service, which may still
  // need it while hiding runs.
  co_await BaseUIController::Hide();
  _service->Dispose();
}

Node* EquipWindowController::GetTutorialElement(const std::string& elementName) {
  // Both names lead to the same node, the first tile of the bag. Any other name gives null, and so
  // does an empty bag.
  const bool asksForItem = elementName == "firstItem" || elementName == "EquipItemPanel";
  return asksForItem && !Bag->Items().empty() ? &Bag->Items().begin()->second->GetNode() : nullptr;
}

void BuildEquipWindow(EquipWindowController& view, ui::Builder& ui) {
  const auto page = kit::Page(ui, {.bottom = theme::TabBarHeight + theme::Gap});

  const auto stage = page.Box("Stage").Height(660);
  const auto stand = HeroOnPedestal(stage, 1.25f);
  view.MetaHeroComponent = stand;
  view.HeroWeaponVfx = stand.Find("Hero").Box("WeaponVfx").Add<Rig>("weapon_flourish");
  SlotColumn(view, stage, ui::Left, {EquipSlot::Weapon, EquipSlot::Ring, EquipSlot::Glove});
  SlotColumn(view, stage, ui::Right, {EquipSlot::Helmet, EquipSlot::Chest, EquipSlot::Boots});

  const auto stats = kit::PanelRow(page, kit::Surface::DarkCard);
  for (const StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection}) {
    view.StatTexts[stat] = kit::Amount(stats, StatIconOf(stat)).Named(EnumName(stat)).Grow();
  }

  const auto heading = page.Row({.padding = {theme::SmallGap, 0}});
  kit::Text(heading, "equipment_bag_title", theme::Title);
  heading.Space();
  const auto merge = kit::Button(heading, "equipment_merge_button", kit::Gold).Named("Merge");
  view.MergeButton = merge;
  view.MergeNotification = kit::Badge(merge);

  const auto bag = ItemList(page).Named("Bag");
  view.Bag = bag;
  // A child of the bag itself, so it takes the place where the tiles would be. The service
  // switches it on and off.
  view.EmptyBagText = kit::Text(bag, "equipment_bag_empty", theme::LightCaption.Sized(40)).Fill(80);
  view.PowerUpPanel = PowerUpToast(stage).Around(ui::Bottom, {0, 30});
}

}  // namespace bw::UI
