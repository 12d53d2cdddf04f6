/*
 * Shows how much of the card collection the player has found and pays the claim that waits on a
 * card. Init fills the open window, a click on an unlocked tab builds the panel of one tree, and a
 * click on a card there fills that panel's popup. The saved card lists are looked up afresh for
 * each question, so counts, locks and dots follow the player's data whenever they are redrawn. The
 * window must be set before the tab buttons are refreshed, and the panel before its cards or popup
 * are filled.
 */
#include "progression/collection/collection_window_service.h"

#include <algorithm>

#include "abilities/model/ability.h"
#include "economy/rewards/reward_controller.h"
#include "home_ui/collection/collection_views.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_records.h"
#include "run/cards/card_model.h"
#include "run/cards/card_names.h"
#include "run/cards/card_texts.h"
#include "shell/popups/popup_controller.h"
#include "shell/util/numbers.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/clickable_text.h"

namespace bw::Game {
namespace {

// Null when there is none.
template <class Record>
Ptr<Record> FindById(const std::vector<Ptr<Record>>& records, const std::string& id) {
  // Compares by Id through the projection and takes the first match, so a repeated id yields the
  // earlier record.
  const auto found = std::ranges::find(records, id, [](const auto& record) { return record->Id; });
  return found == records.end() ? nullptr : *found;
}

}  // namespace

// The rules

std::optional<int> CollectionWindowService::TreeOpenAtLevel(CardTreeType tree) const {
  // The first Skills record for the tree decides. If its feature is already among the opened ones
  // the loop stops and the tree counts as open, as does a tree with no record at all. Otherwise
  // the stored index becomes a number for display: an index of 4 gives 5.
  for (const MechanicUnlockModel& feature : _configsController->SystemModel().MechanicConfig->Configs) {
    if (feature.OpenType != OpenMechanicType::Skills || feature.TreeType != tree) continue;
    if (_userController->User().OpenMechanicsData->Contains(feature.Type)) break;
    return feature.CompletedLocationIndex + 1;
  }
  return std::nullopt;
}

// When no ability has the card's SkillId, DescribeCard receives a null ability.
std::string CollectionWindowService::GetDescriptionLocale(const CardModel& card) const {
  return DescribeCard(card, FindById(_configsController->SystemModel().AbilitiesModel->Abilities, card.SkillId).get());
}

// The reward is looked up before the claim is touched, so a rarity without a configured reward
// leaves the claim in place. The erase removes every entry equal to the card's id, so an id listed
// twice still pays once.
bool CollectionWindowService::CollectReward(const CardModel& card) {
  if (!HasReward(card)) return false;
  const RewardModel* reward = _configsController->SystemModel().CollectionModel->UnlockRewards.Find(card.Rarity);
  if (!reward) {
    _logger.LogError("Failed to find a reward for a card with rarity {0}", card.Rarity);
    return false;
  }

  // Struck off before the grant saves, so that no save holds both the reward and the claim to it.
  std::erase(Saved().RewardNotCollectedCards, card.Id);
  // All cards of one rarity share this reward record, so the source has to be written again before
  // each grant.
  reward->SetAdditionalRewardSource(card.Id);
  _rewardController->ApplyRewardWithWindow(*reward, RewardSource::COLLECTION_REWARD);
  // Comes after the erase, because the status it sends is read from the list of remaining claims.
  RaiseNotificationStatusChanged();
  return true;
}

// The page of trees

void CollectionWindowService::Init(UI::CollectionWindow& window) {
  // Stored first, since RefreshTabButtons below reads the tabs through this member.
  _window = window;
  window.InfoButton->Clicked.Subscribe(window, [this] { _infoService->ShowPage(MechanicType::Collection); });
  for (const auto& [tree, button] : window.Tabs) {
    button->Click->Clicked.Subscribe(window, [this, tree] { OnTabClick(tree); });
    button->LockedClick->Clicked.Subscribe(window, [this, tree, button] { OnLockedTabClick(tree, *button->Locked); });
  }
  RefreshTabButtons();

  // Counts configured cards that the player has, not saved ids, so a saved id without a configured
  // card cannot push the count above the total. RefreshTabButtons does not touch this overall
  // figure.
  const int collected = CountCollected(AllCards());
  const size_t total = AllCards().size();
  const Core::DigitExtensions::OfMaximum progress(static_cast<float>(collected), static_cast<float>(total));
  window.SkillsCount->SetText(progress.Text("/"));
  window.SkillsCountProgress->SetValue(progress.Share());
}

// The window is cleared first so that HideTabPanel closes the panel without refreshing the tab
// buttons.
void CollectionWindowService::Dispose() {
  _window = nullptr;
  HideTabPanel();
}

// Needs a window: Init calls it after storing one, and HideTabPanel checks for one.
void CollectionWindowService::RefreshTabButtons() {
  for (const auto& [tree, button] : _window->Tabs) {
    const std::optional<int> opensAt = TreeOpenAtLevel(tree);
    const auto cards = CardsOf(tree);
    button->Name->SetText(CardTreeTypeExts::Localize(tree));
    button->SetLocked(opensAt.has_value());
    // The label is written for open trees too, with 0 as the number; SetLocked has just been told
    // that they are open.
    button->LockedChapterName->SetText(Format("{0} {1}", Localize("World_text"), opensAt.value_or(0)));
    button->SetProgress(CountCollected(cards), static_cast<int>(cards.size()));
    SetActive(button->Notification, std::ranges::any_of(cards, [this](const auto& card) { return HasReward(*card); }));
  }
}

// Clicks are ignored while a panel is open, so it must be closed before another tree can be shown.
// If the view cannot be obtained, the member stays null and the next click tries again.
void CollectionWindowService::OnTabClick(CardTreeType tree) {
  if (_panel) return;
  _viewManager->Show(UI::UiPanel::CollectionTabPanel);
  _panel = _viewManager->Get<UI::CollectionTabPanel>(UI::UiPanel::CollectionTabPanel);
  if (!_panel) {
    _logger.LogError("Failed to setup tab {0} in collection", tree);
    return;
  }
  _panel->GetNode().SetSiblingIndex(0);  // under the top bar and the tab bar
  SetupTab(tree);
}

void CollectionWindowService::OnLockedTabClick(CardTreeType tree, const Node& lock) {
  _popupController->ShowTextPopupAbout(Localize("skillsCollection_tooltip_text", TreeOpenAtLevel(tree).value_or(0)),
                                       lock);
}

// The cards of one tree

void CollectionWindowService::SetupTab(CardTreeType tree) {
  UI::CollectionTabPanel& panel = *_panel;
  panel.SetVisualsByType(tree);

  // This is a copy, so sorting it leaves the order of the configuration alone.
  auto cards = CardsOf(tree);
  // False sorts before true, so collected cards come first, then lower rarities before higher
  // ones. A collected card of the highest rarity therefore precedes an uncollected one of the
  // lowest, and ties keep their configured order.
  std::ranges::stable_sort(cards, {},
                           [this](const auto& card) { return std::pair(!IsCollected(*card), card->Rarity); });
  for (const auto& card : cards) {
    UI::CollectionSkillCard& view = panel.InstantiateCard();
    SetupCardView(card, view, true);
    // The handler keeps its own pointer to the card, because the local list is gone by the time of
    // a click.
    view.MainButton->Clicked.Subscribe(view, [this, card] { ShowPopup(card); });
  }

  panel.CloseButton->Clicked.Subscribe(panel, [this] { HideTabPanel(); });
  panel.Popup->CloseButton->Clicked.Subscribe(panel, [this] { HidePopup(); });
  // The member is read at the time of the click, so this one subscription serves whichever
  // combining card was chosen last.
  panel.EffectTooltip->ShowFullInfo->Clicked.Subscribe(panel, [this] { ShowPopup(_selectedCombiningCardModel); });
  HidePopup();
}

// Serves both the cards of the tab and the combining cards in the popup. The latter pass false, so
// they are not marked as having a reward even when one is unclaimed.
void CollectionWindowService::SetupCardView(const Ptr<CardModel>& card, UI::CollectionSkillCard& view,
                                            bool canTriggerReward) {
  view.Face->Show(*card);
  view.SetRewardWaiting(canTriggerReward && HasReward(*card));
  SetActive(view.LockedLayout, !IsCollected(*card));
  view.LockedButton->Clicked.Subscribe(view, [this, &view] {
    // One word at a time: the notice about this card takes the place of the tooltip about another.
    if (_panel) SetActive(_panel->EffectTooltip, false);
    _popupController->ShowTextPopupAbout(Localize("unlockSkillFirst_text"), *view.LockedLayout);
  });
  view.RewardButton->Clicked.Subscribe(view, [this, card, &view] {
    // A second click finds no claim and changes nothing. The dot on the tree's button catches up
    // when the panel closes and the buttons are refreshed.
    if (CollectReward(*card)) view.SetRewardWaiting(false);
  });
}

// Works with no panel open as well: the exchange empties the member and hides the view only if
// there was one.
void CollectionWindowService::HideTabPanel() {
  if (std::exchange(_panel, nullptr)) _viewManager->Hide(UI::UiPanel::CollectionTabPanel);
  _selectedCombiningCardModel = nullptr;
  if (_window) RefreshTabButtons();
}

// One card

void CollectionWindowService::ShowPopup(Ptr<CardModel> card) {
  // Also called from the tooltip, in which case the same popup is filled again with the chosen
  // combining card.
  if (!_panel) return;
  UI::CollectionSkillPopup& popup = *_panel->Popup;
  SetActive(_panel->Popup, true);
  SetActive(_panel->EffectTooltip, false);

  popup.Face->Show(*card);
  popup.Name->SetText(Localize(card->NameLocale));
  popup.Rarity->SetText(CardRarityExtensions::Localize(card->Rarity));
  popup.Type->SetText(CardTreeTypeExts::Localize(card->TreeType));
  popup.Description->Init(GetDescriptionLocale(*card));
  for (const auto& [rarity, header] : popup.HeaderBgs) SetActive(header, rarity == card->Rarity);
  ShowCombiningCards(*card);
}

void CollectionWindowService::ShowCombiningCards(const CardModel& card) {
  UI::CollectionSkillPopup& popup = *_panel->Popup;
  // A card without a list is treated like one with an empty list.
  const auto ids = card.ConditionCards.value_or(std::vector<std::string>{});
  SetActive(popup.CombiningLayout, !ids.empty());
  SetActive(popup.NoCombiningText, ids.empty());

  // The popup is reused from card to card, so the previous card's partners must go first.
  popup.CombiningParent->DestroyChildren();
  for (const std::string& id : ids) {
    const auto partner = FindById(AllCards(), id);
    // Ids that match no configured card are skipped.
    if (!partner) continue;
    UI::CollectionSkillCard& view = popup.InstantiateCombiningElement();
    SetupCardView(partner, view, false);
    view.MainButton->Clicked.Subscribe(view, [this, partner, &view] { OnCombiningCardClicked(partner, view); });
  }
}

void CollectionWindowService::OnCombiningCardClicked(const Ptr<CardModel>& card, UI::CollectionSkillCard& view) {
  // Remembered for the tooltip's button, which opens the full popup for this card.
  _selectedCombiningCardModel = card;
  UI::CollectionTooltip& tooltip = *_panel->EffectTooltip;
  const auto* tab = _window->Tabs.Find(card->TreeType);
  tooltip.TreeIcon->Picture = tab ? (*tab)->Icon->Picture : nullptr;
  tooltip.Title->SetText(Localize(card->NameLocale));
  tooltip.Description->SetText(GetDescriptionLocale(*card));
  tooltip.ShowAt(view.GetNode());
}

void CollectionWindowService::HidePopup() {
  if (!_panel) return;
  SetActive(_panel->Popup, false);
  SetActive(_panel->EffectTooltip, false);
}

// Lookups

const std::vector<Ptr<CardModel>>& CollectionWindowService::AllCards() const {
  return _configsController->SystemModel().CardsModel->Cards;
}

std::vector<Ptr<CardModel>> CollectionWindowService::CardsOf(CardTreeType tree) const {
  auto cards = AllCards();
  std::erase_if(cards, [tree](const auto& card) { return card->TreeType != tree; });
  return cards;
}

int CollectionWindowService::CountCollected(const std::vector<Ptr<CardModel>>& cards) const {
  return static_cast<int>(std::ranges::count_if(cards, [this](const auto& card) { return IsCollected(*card); }));
}

bool CollectionWindowService::IsCollected(const CardModel& card) const {
  // Any number of entries counts as one, so a card saved three times is still a single collected
  // card.
  return std::ranges::count(Saved().ChosenCards, card.Id) > 0;
}

bool CollectionWindowService::HasReward(const CardModel& card) const {
  return std::ranges::count(Saved().RewardNotCollectedCards, card.Id) > 0;
}

// Returns a mutable reference even from const methods; CollectReward edits the player's data
// through it.
UserCardsData& CollectionWindowService::Saved() const { return *_userController->User().GameData->CardsData; }

}  // namespace bw::Game
