/*
 * Runs the merge window and the window that presents its result. The inputs themselves hold the
 * state: Picks and InputHolding read the chosen items back from the tiles, and no separate list is
 * kept. The first pick switches from the list of candidates to the list of its matches, further
 * picks fill the remaining inputs, and a full set enables the merge. Reset returns to the first
 * stage, both on opening and after a merge. After changing an input, a method has to call
 * ShowPicks, or the marks and the button fall behind.
 */
#include "home_ui/equipment/merge_services.h"

#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_enums.h"
#include "progression/equipment/equip_config.h"
#include "progression/equipment/equip_controller.h"
#include "services/analytics/statistic_actions_controller.h"
#include "shell/util/display_names.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/sound/audio_clip_type.h"
#include "ui/sound/sound_manager_interface.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Game::EquipController;

constexpr EquipItemMarks ListMarks{.dontShowUpgrade = true};

std::string_view GlowSkin(Game::Rarity rarity) {
  switch (rarity) {
    case Game::Rarity::Uncommon: return "green";
    case Game::Rarity::Rare: return "blue";
    case Game::Rarity::Epic: return "purple";
    // Any rarity not named above glows grey, the highest as well as the lowest.
    default: return "grey";
  }
}

}  // namespace

void EquipMergeWindowService::Init(EquipMergeController& window) {
  _window = window;
  window.MergeButton->Clicked.Subscribe(window, [this] { OnMergeClick(); });
  window.BackButton->Clicked.Subscribe(window, [this] { OnBackClick(); });
  window.FinalItem->Clicked.Subscribe(window, [this](const Item& item, EquipItemView&) { FinalItemClicked(item); });
  for (const auto& input : window.Inputs) {
    input->Clicked.Subscribe(window, [this](const Item& item, EquipItemView&) { SlotClicked(item); });
  }
  for (const auto& list : {window.FirstScroll, window.SecondScroll}) {
    list->Clicked.Subscribe(window, [this](const Item& item, EquipItemView& tile) { ItemClicked(item, tile); });
  }
  // Needed at each opening, since the inputs and lists may still hold what an earlier visit left
  // in them.
  Reset();
  _statistics->SendActionsEvent({.name1 = "tabs", .action = "show", .name2 = "equip", .name3 = "merge"});
}

void EquipMergeWindowService::ItemClicked(const Item& item, const EquipItemView& tile) {
  // A tap on a marked tile takes the pick back, just like a tap on the input that holds it.
  if (tile.IsSelected()) return SlotClicked(item);
  const Ref<EquipItemView> input = InputHolding(nullptr);
  // With all inputs full, a further tap does nothing.
  if (!input) return;
  // Has to be asked before the input is filled, because after that Picks is no longer empty and
  // the matches would not be shown.
  if (Picks().empty()) ShowMatches(item);
  input->Init(item, ListMarks);
  ShowPicks();
}

void EquipMergeWindowService::SlotClicked(const Item& item) {
  // An empty input reports a null item. Without this test, InputHolding would take null as the
  // search for an empty input.
  if (!item) return;
  const Ref<EquipItemView> input = InputHolding(item);
  // The matches and the preview were made from the first pick, so they cannot stay without it.
  if (input == _window->Inputs.front()) return Reset();
  // The other picks keep their inputs. The next pick goes to the first empty one, which may be
  // this gap.
  input->Init(nullptr);
  ShowPicks();
}

void EquipMergeWindowService::FinalItemClicked(const Item& preview) {
  if (preview) _viewManager->Show(UiPanel::MetaRewardEquipItemPanel, preview);
}

void EquipMergeWindowService::OnMergeClick() {
  if (InputHolding(nullptr)) return;
  // The picks are gathered before Reset empties the inputs, and the result is kept for the window
  // that opens last.
  const Item result = _equipController->MergeItems(Picks(), false);
  // No reward window shows the refund, so nothing else would let it reach the counters.
  _rewardController->ReleaseReward(Game::RewardSource::RETURN_FROM_MERGE);
  Reset();
  _viewManager->Show(UiPanel::EquipMergeResultWindow, result);
}

void EquipMergeWindowService::OnBackClick() {
  _viewManager->Show(Window::EquipWindow, {.withHide = Window::EquipMergeWindow});
}

void EquipMergeWindowService::Reset() {
  for (const auto& input : _window->Inputs) input->Init(nullptr);
  _window->FinalItem->Init(nullptr);
  _window->SecondScroll->Clear();

  std::vector<Item> candidates = Owned();
  // The comparison is strict, so items of the highest mergeable rarity itself stay in the list.
  std::erase_if(candidates, [](const Item& item) { return item->Rarity > EquipController::HighestMergeableRarity; });
  // Brings CanMerge up to date for the dots set below, which matters after a merge has used up
  // items.
  _equipController->UpdateMergeMarks();
  _window->FirstScroll->Show(SortedForDisplay(std::move(candidates)), ListMarks);
  for (const auto& [item, tile] : _window->FirstScroll->Items()) tile->ShowNotif(item->CanMerge);

  ShowStage(false);
  ShowPicks();
}

void EquipMergeWindowService::ShowMatches(const Item& first) {
  // A copy, so that raising its rarity for the preview leaves the player's own item untouched.
  const auto preview = Make<Game::EquipData>(*first);
  preview->Rarity = Game::NextRarity(first->Rarity);
  _window->FinalItem->Init(preview, {.dontShowNotif = true, .dontShowUpgrade = true});
  _window->ItemName->SetText(Localize(first->EquipModel->NameKey));
  _window->Bonus.Show(first->GetNextLevelEquipRarity());

  std::vector<Item> matches = Owned();
  // Id and rarity together define a match, so several owned items can share an Id. The first pick
  // matches itself and stays in the list, where ShowPicks marks it and a tap on it starts over.
  std::erase_if(matches, [&](const Item& item) { return item->Id != first->Id || item->Rarity != first->Rarity; });
  _window->SecondScroll->Show(matches, ListMarks);
  ShowStage(true);
}

void EquipMergeWindowService::ShowStage(bool picking) {
  // The hint goes with the candidates and the promise with the matches, so one pair is visible at
  // a time.
  SetActive(_window->PreviewText, !picking);
  SetActive(_window->FirstScroll, !picking);
  SetActive(_window->MergeText, picking);
  SetActive(_window->SecondScroll, picking);
}

void EquipMergeWindowService::ShowPicks() {
  for (const auto& [item, tile] : _window->SecondScroll->Items()) tile->SelectMerge(InputHolding(item) != nullptr);
  _window->MergeButton->SetInteractable(!InputHolding(nullptr));
}

std::vector<EquipMergeWindowService::Item> EquipMergeWindowService::Picks() const {
  // The result follows the order of the inputs and skips empty ones, so it can be shorter than a
  // full set.
  std::vector<Item> picks;
  for (const auto& input : _window->Inputs) {
    if (input->EquipData()) picks.push_back(input->EquipData());
  }
  return picks;
}

Ref<EquipItemView> EquipMergeWindowService::InputHolding(const Item& item) const {
  for (const auto& input : _window->Inputs) {
    if (input->EquipData() == item) return input;
  }
  // For an item this means it is not picked. For a null argument it means that all inputs are
  // full.
  return nullptr;
}

std::vector<EquipMergeWindowService::Item> EquipMergeWindowService::Owned() const {
  return _userController->User().GameData->EquipsData->GetEquips();
}

void EquipMergeResultService::Init(EquipMergeResultWindow& view, const Ptr<Game::EquipData>& item) {
  view.CloseButton->Clicked.Subscribe(view, [this] { _viewManager->Hide(UiPanel::EquipMergeResultWindow); });
  view.ItemView->Init(item, {.dontShowNotif = true});
  view.NameText->SetText(Localize(item->EquipModel->NameKey));
  view.RareText->SetText(Core::LocaleHelper::GetRarityName(item->Rarity));
  view.RareText->Tint = Core::ColorHelper::GetRarityColor(item->Rarity);
  // The item already has its new rarity here, so the current bonus is asked for. The preview was
  // made from an item before merging and asks for the next one.
  view.Bonus.Show(item->GetCurrentLevelEquipRarity());
  view.GlowAnimation->SetSkin(GlowSkin(item->Rarity));
  _soundManager->Play(AudioClipType::Sound_Reward_01);
}

}  // namespace bw::UI
