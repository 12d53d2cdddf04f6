/*
 * Fills the Equip tab from the player's data and turns its taps into panels, purchases and changes
 * of equipment. Init subscribes to the window and draws everything, and Dispose drops the window
 * again. In between, a tap on an item stores the present power, the item panel calls EquipItem or
 * the upgrades, and UpdatedItems then redraws the tab and shows how far power has moved from the
 * stored value. The window reference is null outside Init and Dispose, so the calls made for the
 * item panel test it before they touch a view.
 */
#include "home_ui/equipment/equip_window_service.h"

#include <algorithm>
#include <cmath>

#include "abilities/characters/character_data.h"
#include "engine/core/ordered_map.h"
#include "engine/events/signal_bus.h"
#include "home_ui/equipment/equip_item_view.h"
#include "home_ui/hero/stat_look.h"
#include "home_ui/tabs/meta_tabs.h"
#include "progression/stats/stats_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/popups/popup_controller.h"
#include "shell/util/display_names.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/wallet/user_currency_data.h"
#include "tutorial/tutorial_signals.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::EquipSlot;

// OnSlotClick reads this with `at`, so each slot that has a tile needs an entry.
const OrderedMap<EquipSlot, std::string> EmptySlotTerms{
    {EquipSlot::Weapon, "equipment_info_text_weapon"}, {EquipSlot::Helmet, "equipment_info_text_helmet"},
    {EquipSlot::Chest, "equipment_info_text_armor"},   {EquipSlot::Ring, "equipment_info_text_accessory"},
    {EquipSlot::Glove, "equipment_info_text_gloves"},  {EquipSlot::Boots, "equipment_info_text_shoes"},
};

}  // namespace

void EquipWindowService::Init(EquipWindowController& window) {
  _window = window;
  window.MergeButton->Clicked.Subscribe(window, [this] { OnMergeClick(); });
  window.Bag->Clicked.Subscribe(window, [this](const Item& item, EquipItemView&) { ItemClicked(item); });
  for (const auto& [slot, view] : window.Slots) view->Clicked.Subscribe(window, [this, slot] { OnSlotClick(slot); });

  window.MetaHeroComponent->SetSkin(_equipController->GetCurrentSkin());
  // The order matters: tiles are drawn after the flags they show are set, and CheckNotif compares
  // items that ShowItems has put into the tiles.
  UpdateFlags();
  ShowItems();
  UpdateStats(false);
  CheckNotif();
  // Reading the flag also clears it, so one request leads to one toast and not to another at the
  // next opening.
  if (std::exchange(_equipController->ShowPopup, false)) ShowPowerChange();
}

void EquipWindowService::Dispose() {
  // Cleared before the tab's notification status is asked for, so that the answer is worked out
  // from items that are no longer new.
  for (const Item& item : Inventory().GetEquips()) item->New = false;
  _equipController->NotificationStatusChanged(MetaTabs::Equip, _equipController->NeedShowNotification());
  _updateSeq.Kill();
  _window = nullptr;
}

void EquipWindowService::OnMergeClick() {
  // Stored before leaving, as the value from which a later power toast counts.
  _equipController->SetOldPower(_statsController->GetPower());
  _viewManager->Show(Window::EquipMergeWindow, {.withHide = Window::EquipWindow});
  _statistics->SendActionsEvent({.name1 = "tabs", .action = "tap", .name2 = "equip", .name3 = "merge"});
}

void EquipWindowService::OnSlotClick(EquipSlot slot) {
  // A filled slot acts like a tile in the bag. The text popup is for a slot with nothing in it.
  if (const Item worn = Inventory().GetEquipped(slot)) return ItemClicked(worn);
  if (_window)
    _popupController->ShowTextPopupAbout(Localize(EmptySlotTerms.at(slot)), _window->Slots.at(slot)->GetNode());
}

void EquipWindowService::ItemClicked(const Item& item) {
  item->New = false;
  _viewManager->Show(UiPanel::EquipItemPanel, item);
  // This is the baseline for ShowPowerChange when UpdatedItems is called for the panel.
  _equipController->SetOldPower(_statsController->GetPower());
  _signalBus->Fire(Game::TutorialSignal{"itemClicked"});
}

void EquipWindowService::EquipItem(const Item& item) {
  _equipController->EquipItem(item);
  // Equipping moves items between bag and slots, so the tiles are dealt out anew. An upgrade
  // leaves each item in its place, and RefreshTiles is enough there.
  if (_window) ShowItems();
}

bool EquipWindowService::UpgradeItem(const Item& item, Game::EquipUpgradeType upgradeType) {
  // Payment comes first: if it fails, the item is left as it was and the caller gets false.
  if (!Pay(item->GetNextLevelPrice(), *item)) return false;
  _equipController->UpgradeItem(item, upgradeType);
  if (_window) RefreshTiles();
  return true;
}

bool EquipWindowService::UpgradeItemLimit(const Item& item) {
  if (!Pay(item->GetCurrentLimitPrice(), *item)) return false;
  _equipController->UpgradeItemLimit(item);
  if (_window) RefreshTiles();
  return true;
}

bool EquipWindowService::Pay(const Ptr<Core::CurrencyData>& price, const Game::EquipData& item) {
  // A null price counts as not payable, and the wallet is not asked.
  return price && _userController->User().UserCurrencyData->SpendMoney(*price, item.Id);
}

void EquipWindowService::UpdatedItems(const Item& item, bool equip) {
  if (!_window) return;
  const std::string skin = _equipController->GetCurrentSkin();
  _window->MetaHeroComponent->SetSkin(skin);
  UpdateFlags();
  RefreshTiles();
  // `equip` is tested first, so `item` is not dereferenced when the panel closed in another way.
  if (equip && item->EquipModel->Slot == EquipSlot::Weapon) {
    _window->MetaHeroComponent->SetAnimation("first_skill", true);
    _window->HeroWeaponVfx->SetSkin(skin);
    _window->HeroWeaponVfx->Play("first_skill_2");
  }
  UpdateStats(true);
  CheckNotif();
  ShowPowerChange();
}

void EquipWindowService::UpdateFlags() {
  const std::vector<Item> owned = Inventory().GetEquips();
  for (const Item& item : owned) item->CanUpgrade = _equipController->CanUpgradeItem(*item);
  // Has to run before the next line, which reads the CanMerge flags.
  _equipController->UpdateMergeMarks();
  SetActive(_window->MergeNotification, std::ranges::any_of(owned, [](const Item& item) { return item->CanMerge; }));
}

void EquipWindowService::ShowItems() {
  for (const auto& [slot, view] : _window->Slots) view->Init(Inventory().GetEquipped(slot), {.dontShowNotif = true});

  std::vector<Item> spare = Inventory().GetEquips();
  // Active items are left out, so the text for an empty bag also shows when the player owns
  // nothing but active ones.
  std::erase_if(spare, [](const Item& item) { return item->Active; });
  SetActive(_window->EmptyBagText, spare.empty());
  _window->Bag->Show(SortedForDisplay(std::move(spare)));
}

void EquipWindowService::RefreshTiles() {
  // Tiles keep their order here. A raised level affects the sorting at the next ShowItems.
  for (const auto& [item, tile] : _window->Bag->Items()) tile->UpdateView();
  for (const auto& [slot, view] : _window->Slots) view->UpdateView();
}

// A dot marks what would be a gain: an item for an empty slot, or a stronger one than the hero wears.
void EquipWindowService::CheckNotif() {
  for (const auto& [item, tile] : _window->Bag->Items()) {
    const Item& worn = _window->Slots.at(item->EquipModel->Slot)->EquipData();
    // Equal power earns no dot: against a worn item of 40, a spare one of 40 stays plain and one
    // of 41 is marked.
    tile->ShowNotif(!worn || item->Power > worn->Power);
  }
}

void EquipWindowService::UpdateStats(bool withAnimation) {
  constexpr float SwellAt = 0.1f, SettleAt = 0.6f, SettleSeconds = 0.1f;
  const Game::StatValues& stats =
      _statsController->GetAllStatsValues(_userController->User().CharacterData->BaseStatsData);
  // The old sequence may still be scaling these labels, so it ends before their scale is reset
  // below.
  _updateSeq.Kill();
  _updateSeq = Sequence(*_window);
  for (const auto& [stat, text] : _window->StatTexts) {
    const float value = Core::StatsHelper::Shown(stats.at(stat));
    // The exchange runs without animation too, so the silent call in Init records what is on
    // screen. If Damage then goes from 120 to 135 and health stays, UpdatedItems makes the Damage
    // text alone swell at 0.1 s and shrink back from 0.6 to 0.7 s.
    const bool changed = std::exchange(_shownStats[stat], value) != value;
    text->SetText(Core::StatsHelper::StatText(stat, value));
    text->GetNode().SetLocalScale(1);
    if (withAnimation && changed)
      _updateSeq.Insert(SwellAt, Pop(text, 1.3f, 1.2f)).Insert(SettleAt, tween::Scale(text, 1, SettleSeconds));
  }
}

void EquipWindowService::ShowPowerChange() {
  const float power = _statsController->GetPower();
  // Equal powers show no toast, which also keeps a change of zero from appearing as a loss.
  if (power != _equipController->OldPower()) _window->PowerUpPanel->Show(_equipController->OldPower(), power);
}

Game::EquipsData& EquipWindowService::Inventory() const { return *_userController->User().GameData->EquipsData; }

}  // namespace bw::UI
