/*
 * Shows one item and turns taps into requests to the Equip tab's service. HandleArguments stores
 * the item, listens to the wallet and makes the rows; after that each change is followed by
 * UpdateValues, which reads everything again from the shared item. The item's CanUpgrade flag
 * decides both how the upgrade buttons look and what a tap on them does, so it must be brought up
 * to date before the values are drawn. The reward variant reuses all this, but works out the
 * item's power first and closes in its own way.
 */
#include "home_ui/equipment/equip_item_panel.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/events/signal_bus.h"
#include "engine/ui/tweens.h"
#include "home_ui/equipment/equip_window_service.h"
#include "home_ui/hero/stat_look.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "progression/stats/power_modifiers.h"
#include "shell/util/display_names.h"
#include "shell/util/numbers.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/wallet/currency_data.h"
#include "tutorial/tutorial_signals.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tile.h"
#include "ui/sound/audio_clip_type.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Core::DigitExtensions::FormatNumber;

constexpr const char* EquipTutorial = "metaEquipTutorial";
// Fired after a real upgrade tap and also by Show when the price is out of reach, so the tutorial
// sees the same step done in both cases.
constexpr const char* UpgradeSignal = "upgradeClicked";

// An item without stats for its level gives an empty set, so that callers can loop over the result
// without a check.
Game::StatValues StatsOf(const Game::EquipData& item) {
  return item.GetCurrentLevelStats().value_or(Game::StatValues{});
}

}  // namespace

// The stat has to be stored before UpdateItem runs, because Written picks the format by it.
void EquipStatItem::Init(Game::StatName stat, float value) {
  IconImage->SetSprite(StatIconOf(stat));
  NameText->SetText(Core::LocaleHelper::GetShortStatName(stat));
  _stat = stat;
  UpdateItem(value);
}

std::string EquipStatItem::Written(float value) const { return Core::StatsHelper::StatText(_stat, value); }

// The tint is only ever faded here and not set back, which suits rows that are made anew and
// filled once.
void EquipBonusItem::Init(Game::Rarity rarity, const Game::EquipRarity& bonus, bool reached) {
  RarityImage->Tint = kit::ColorOf(rarity);
  SetActive(Lock, !reached);
  BonusText->SetText(Localize(bonus.LocaleKey));
  if (!reached) BonusText->Tint = theme::Faded;
}

// The close button goes through the virtual CloseHandler, so the reward panel's own version
// answers it too.
void EquipItemPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.closeButton->Clicked.Subscribe(*this, [this] { CloseHandler(false); });
  _parts.equipButton->Clicked.Subscribe(*this, &EquipItemPanel::EquipHandler);
  _parts.levelUpButton->Clicked.Subscribe(*this, &EquipItemPanel::LevelUpHandler);
  _parts.maxButton->Clicked.Subscribe(*this, &EquipItemPanel::MaxHandler);
  _parts.priceButton->Clicked.Subscribe(*this, &EquipItemPanel::PriceClickHandler);
}

void EquipItemPanel::HandleArguments(Ptr<Game::EquipData> item) {
  Argument = item;
  // Only a gain calls for a new check here: the handlers that spend money refresh the values
  // themselves.
  Wallet().MoneyAmountChanged.Subscribe(*this, [this](auto, int64_t before, int64_t now, const auto&...) {
    if (now > before) RecheckPrice();
  });
  _viewManager->PanelHidden.Subscribe(*this, [this](UiPanel panel) {
    if (panel == UiPanel::MetaNotEnoughResourcesPanel) RecheckPrice();
  });

  // Each row is kept under its stat, so that UpdateValues and ShowGains can find it again.
  for (const auto& [stat, value] : StatsOf(*item)) {
    _stats.Add(stat, _parts.statItem.Instantiate<EquipStatItem>(*_parts.statContainer))->Init(stat, value);
  }
  // The item's own rarity counts as reached, and so do those below it; the rows above it get the
  // lock.
  for (const auto& [rarity, bonus] : item->EquipModel->EquipRarities) {
    _parts.bonusItem.Instantiate<EquipBonusItem>(*_parts.bonusContainer).Init(rarity, *bonus, rarity <= item->Rarity);
  }
  UpdateEquipButtonState();
  UpdateValues();
}

// The tutorial waits for a tap on the upgrade button, and must not wait for what the player cannot pay.
Task<> EquipItemPanel::Show() {
  co_await BaseUIController::Show();
  // Once the tutorial is completed, no signal is needed. An item with no further price sends none
  // either.
  if (std::ranges::count(_userController->User().CompletedTutorials, EquipTutorial) > 0) co_return;
  const auto price = Argument->GetNextUpgradePrice();
  if (price && !Wallet().EnoughMoney(*price)) _signalBus->Fire(Game::TutorialSignal{UpgradeSignal});
}

// Maps the tutorial's names to buttons; a name it doesn't know gives null.
Node* EquipItemPanel::GetTutorialElement(const std::string& elementName) {
  if (elementName == "EquipButton") return &_parts.equipButton->GetNode();
  if (elementName == "UpgradeButton") return &_parts.levelUpButton->GetNode();
  return nullptr;
}

// The service hears of the item before the panel is hidden; the flag tells it whether the panel
// closes because of the equip button.
void EquipItemPanel::CloseHandler(bool equip) {
  _window->UpdatedItems(Argument, equip);
  _viewManager->Hide(UiPanel::EquipItemPanel);
}

// The same request serves a worn item, whose button then reads as unequip. A worn weapon is turned
// away here as well as by the disabled button.
void EquipItemPanel::EquipHandler() {
  if (IsWornWeapon()) return;
  _window->EquipItem(Argument);
  UpdateEquipButtonState();
  _signalBus->Fire(Game::TutorialSignal{"equipClicked"});
  CloseHandler(true);
}

void EquipItemPanel::LevelUpHandler() {
  // The button still takes taps while the upgrade can't be paid for, so such a tap is sent on to
  // the price.
  if (!Argument->CanUpgrade) return PriceClickHandler();
  // A copy, not a reference: the service changes the shared item, and the old level, power and
  // stats are needed for the comparison afterwards.
  const Game::EquipData before = *Argument;
  // At the last level under the cap the same button raises the cap instead of the level.
  if (before.IsLastLevel()) {
    _window->UpgradeItemLimit(Argument);
  } else {
    _window->UpgradeItem(Argument, Game::EquipUpgradeType::Single);
  }
  UpdateValues();
  // If only the cap has moved, the level is as before and there are no gains to show.
  if (Argument->Level != before.Level) ShowGains(before);
  _signalBus->Fire(Game::TutorialSignal{UpgradeSignal});
  _userController->SaveUserData();
}

void EquipItemPanel::MaxHandler() {
  if (!Argument->CanUpgrade) return PriceClickHandler();
  const Game::EquipData before = *Argument;
  // Compares with the cap as it stood before the tap, so this climbs to that cap and never raises
  // it. It ends early when the item can no longer be upgraded or the service refuses a step.
  while (Argument->CanUpgrade && Argument->Level != before.GetCurrentLimit()) {
    if (!_window->UpgradeItem(Argument, Game::EquipUpgradeType::UpToCap)) break;
  }
  UpdateValues();
  ShowGains(before);
  _userController->SaveUserData();
}

void EquipItemPanel::PriceClickHandler() {
  // The answer is not used; the call is made for what its second argument brings up. An item with
  // no next price does nothing.
  if (const auto price = Argument->GetNextUpgradePrice()) Wallet().EnoughMoney(*price, true);
}

// CanUpgrade is stored on the item and doesn't follow the wallet by itself, so it is worked out
// again before the price and buttons are drawn from it.
void EquipItemPanel::RecheckPrice() {
  Argument->CanUpgrade = _equipController->CanUpgradeItem(*Argument);
  UpdateValues();
}

// The weapon slot is never left empty from here.
void EquipItemPanel::UpdateEquipButtonState() {
  _parts.equipButtonText->SetText(Localize(Argument->Active ? "equipment_unequip_button" : "equipment_equip_button"));
  _parts.equipButton->SetInteractable(!IsWornWeapon());
}

void EquipItemPanel::UpdateValues() {
  const Game::EquipData& item = *Argument;
  _parts.itemName->SetText(Localize(item.EquipModel->NameKey));
  _parts.descriptionText->SetText(Localize(item.EquipModel->DescriptionKey));
  _parts.itemPowerText->SetText(FormatNumber(item.Power));
  _parts.itemRarityText->SetText(Core::LocaleHelper::GetRarityName(item.Rarity));
  _parts.rarityImage->Tint = kit::ColorOf(item.Rarity);
  _parts.itemLvlText->SetText(
      Core::DigitExtensions::OfMaximum(static_cast<float>(item.Level), static_cast<float>(item.GetCurrentLimit()))
          .Text("/"));
  _parts.equipItemView->Init(Argument, {.dontShowUpgrade = true});
  // Rows are made only in HandleArguments; a stat that has none is passed over.
  for (const auto& [stat, value] : StatsOf(item)) {
    if (const auto* row = _stats.Find(stat)) (*row)->UpdateItem(value);
  }
  ShowPrice();
  CheckButtonsState();
}

void EquipItemPanel::ShowPrice() {
  const auto price = Argument->GetNextUpgradePrice();
  // With no further price the icon falls back to runes, and the text says that the item is at its
  // maximum.
  _parts.currencyImage->SetSprite(CurrencyIcon(price ? price->type : Core::CurrencyData::Types::Runes));
  if (!price) return _parts.itemPriceText->SetText(Localize("equipment_price_max"));
  const Core::DigitExtensions::OfMaximum paid(static_cast<float>(Wallet().GetValue(price->type)),
                                              static_cast<float>(price->Value()));
  // Written as what the player has, then the price. The colour follows CanUpgrade, as the buttons
  // do, and not a comparison of the two numbers.
  _parts.itemPriceText->SetText(Format("<color={0}>{1}</color> /{2}", Argument->CanUpgrade ? "#56E931" : "#FF4265",
                                       paid.ValueText(), paid.MaximumText()));
}

// A button that cannot be paid for only looks disabled: a tap on it tells the player what is missing.
void EquipItemPanel::CheckButtonsState() {
  // The last level with a price still to pay means that the cap can be raised. The last level
  // without a price is the end, and the button keeps its upgrade label.
  const bool ascends = Argument->IsLastLevel() && Argument->GetNextUpgradePrice();
  const auto style = [this](kit::ButtonStyle affordable) { return Argument->CanUpgrade ? affordable : kit::Disabled; };
  _parts.upgradeButtonText->SetText(Localize(ascends ? "equipment_ascension_button" : "equipment_upgrade_button"));
  kit::SetStyle(*_parts.levelUpButton, style(ascends ? kit::Purple : kit::Go));
  kit::SetStyle(*_parts.maxButton, style(kit::Gold));
  // Max climbs only to the present cap, so it has nothing to do when the next step is to raise
  // that cap.
  SetActive(_parts.maxButton, !ascends);
  for (const Ref<Node>& mark : _parts.levelupNotifs) SetActive(mark, Argument->CanUpgrade);
}

void EquipItemPanel::ShowGains(const Game::EquipData& before) {
  constexpr float FirstRowAt = 0.2f, RowInterval = 0.1f;
  _soundManager->Play(AudioClipType::Sound_Card_Reward_02);
  // A second tap may come while the last gains are still on show; without the kill, two sequences
  // would drive the same labels.
  _updateSeq.Kill();
  _updateSeq = Sequence(*this);
  ShowGain(*_parts.itemNewPowerText, FormatNumber(Argument->Power - before.Power), 0);

  Game::StatValues oldStats = StatsOf(before), newStats = StatsOf(*Argument);
  // The power leads at 0 and the rows follow a tenth of a second apart: 0.2, 0.3, 0.4 and so on.
  for (float at = FirstRowAt; const auto& [stat, row] : _stats) {
    ShowGain(*row->NewValueText, row->Written(newStats[stat] - oldStats[stat]), at);
    at += RowInterval;
  }
}

void EquipItemPanel::ShowGain(ui::Label& text, const std::string& gain, float at) {
  constexpr float FadeSeconds = 0.1f, LeaveAt = 1.5f;
  text.SetText("+" + gain);
  // A sequence killed in the middle of its pop may have left the label at another scale.
  text.GetNode().SetLocalScale(1);
  // The start differs for each label but the end is shared: one that starts at 0.4 pops at 0.5,
  // and all begin to fade out at 1.5.
  _updateSeq.Insert(at, tween::Fade(text, 1, FadeSeconds).From(0))
      .Insert(at + FadeSeconds, Pop(text))
      .Insert(LeaveAt, tween::Fade(text, 0, FadeSeconds));
}

bool EquipItemPanel::IsWornWeapon() const {
  return Argument->Active && Argument->EquipModel->Slot == Game::EquipSlot::Weapon;
}

Core::UserCurrencyData& EquipItemPanel::Wallet() const { return *_userController->User().UserCurrencyData; }

void RewardEquipItemPanel::HandleArguments(Ptr<Game::EquipData> item) {
  // Must come before the base call, which writes the item's power into the panel.
  item->CalcPower(*_configsController->SystemModel().PowerModifiersModel);
  EquipItemPanel::HandleArguments(std::move(item));
}

// Hides the reward panel under its own id and tells the Equip tab nothing, since no owned item has
// changed.
void RewardEquipItemPanel::CloseHandler(bool) { _viewManager->Hide(UiPanel::MetaRewardEquipItemPanel); }

}  // namespace bw::UI
