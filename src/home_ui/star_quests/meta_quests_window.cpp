/*
 * Runs the window that lists the islands and shows the next star reward in its footer. `Show`
 * makes the rows, then fills in energy and reward, and last scrolls to a fitting island. A row's
 * start button leads to `OnLocationSelected`, which spends energy, passes the choice to the quests
 * controller and hides the window. Claims from the footer and from the pop-up of all rewards meet
 * in `TakeReward`, which refreshes the footer. `UpdateRewardItem` sets `_hasRewards`, and that
 * decides what a press on the footer does.
 */
#include "home_ui/star_quests/meta_quests_window.h"

#include <algorithm>

#include "economy/energy/energy_controller.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "home_ui/side_page.h"
#include "progression/locations/location_controller.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_type.h"
#include "progression/star_quests/quest_records.h"
#include "progression/star_quests/quests_controller.h"
#include "shell/tweens/ready_to_use_animations.h"
#include "state/config/conf_content.h"
#include "state/locale/localization.h"
#include "state/player/user_controller.h"
#include "state/player/user_game_data.h"
#include "state/resources/resource_group.h"
#include "state/resources/resource_manager.h"
#include "state/wallet/currency_data.h"
#include "state/wallet/user_currency_data.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

using Currency = Core::CurrencyData::Types;

// In order.
std::vector<int> UnlockedLocations(const Core::UserGameData& progress) {
  std::vector<int> indexes;
  for (const auto& location : progress.LocationsData) {
    // `Locked` is a marker in the same field as the wave count; whatever else the field holds
    // counts as unlocked.
    if (location->CompletedWaves != Core::LocationData::Locked) indexes.push_back(location->Index);
  }
  return indexes;
}

}  // namespace

void MetaQuestsWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  _parts.claimButton->Clicked.Subscribe(*this, &MetaQuestsWindow::ClaimClick);
  _parts.showTasksButton->Clicked.Subscribe(*this, &MetaQuestsWindow::ShowTasksPanel);
  _parts.infoButton->Clicked.Subscribe(*this, [this] { _infoService->ShowPage(Game::MechanicType::LevelCap); });
  _parts.closeButton->Clicked.Subscribe(*this, [this] {
    // Back is reported to the quests controller before the window hides. Leaving by starting a
    // level takes the other path, without `OnBack`.
    _questsController->OnBack();
    _viewManager->Hide(Window::MetaQuestsWindow);
  });
  Core::CurrencyData& energy = _userController->User().UserCurrencyData->GetCurrencyDataByType(Currency::Energy);
  // Keeps the prices in the rows right while energy changes. Before `CreateRows` has run there are
  // no rows to walk, and the handler changes nothing.
  energy.MoneyAmountChanged.Subscribe(*this, &MetaQuestsWindow::UpdateEnergy);
}

Task<> MetaQuestsWindow::Show() {
  PutUnderTopBar(*this);
  // Must come before `UpdateEnergy` and the scrolling, which both work on the rows stored in
  // `_activeItems`.
  CreateRows();
  UpdateEnergy();
  UpdateRewardItem();
  // The wanted location may have no row, and then the list is not scrolled.
  if (const auto* row = _activeItems.Find(LocationToScrollTo())) {
    ui::RectTransform::RebuildLayouts();
    _parts.scrollRect->CenterOn((*row)->GetNode().Get<ui::RectTransform>());
  }
  return BaseUIController::Show();
}

void MetaQuestsWindow::CreateRows() {
  for (const int index : _questsController->QuestSettingsModel().LocationIndexes) {
    const Core::ConfLocation* location = _locationController->GetConfLocationByIndex(index);
    // An index in the quest settings that has no location config gets no row.
    if (!location) continue;
    auto& row = _parts.item.Instantiate<MetaQuestsItem>(_parts.scrollRect->Content().GetNode());
    const Sprite* island = _resourceManager->GetSpriteByName(location->IslandKey, Core::ResourceGroup::meta_islands);
    row.Show(*location, island, IsRowClosed(index));
    row.OnLocationSelected.Subscribe(*this, &MetaQuestsWindow::OnLocationSelected);
    _activeItems.Add(index, row);
  }
}

// With 0, 1 and 2 unlocked, 0 and 1 are open, 3 is closed for being locked, and 2 is closed as the
// island still being played, unless it is the last of the game.
bool MetaQuestsWindow::IsRowClosed(int locationIndex) const {
  const Core::UserGameData& progress = *_userController->User().GameData;
  const std::vector<int> unlocked = UnlockedLocations(progress);
  if (std::ranges::count(unlocked, locationIndex) == 0) return true;
  // `back()` needs a list that is not empty, which the check above ensures.
  return locationIndex == unlocked.back() && !progress.IsLastLocation(locationIndex);
}

// The current location if it is one to replay, and else the latest that is.
int MetaQuestsWindow::LocationToScrollTo() const {
  const Core::UserGameData& progress = *_userController->User().GameData;
  std::vector<int> replayable = UnlockedLocations(progress);
  // With fewer than two unlocked, nothing would remain after `pop_back`, and `back()` below needs
  // an entry.
  if (replayable.size() < 2) return 0;
  replayable.pop_back();
  const int current = progress.CurrentLocationIndex;
  // From 0, 1 and 2 unlocked, 0 and 1 remain: a current location of 0 is returned as it is, while
  // 2 gives 1.
  return std::ranges::count(replayable, current) > 0 ? current : replayable.back();
}

void MetaQuestsWindow::UpdateEnergy() {
  const bool enough = _energyController->HaveEnoughEnergyForPlay();
  for (const auto& [index, row] : _activeItems) row->UpdateEnoughEnergy(enough);
}

void MetaQuestsWindow::OnLocationSelected(int locationIndex) {
  if (_clicked) return;
  if (!_energyController->TrySpendPlayEnergy()) {
    _viewManager->Show(UiPanel::MetaBuyEnergyPanel);
    return;
  }
  // Set once the energy is spent, so a second click while the window hides cannot pay again. A
  // click that failed for lack of energy leaves it unset, and the player can try again after
  // buying some.
  _clicked = true;
  _questsController->OnLocationSelected(locationIndex);
  _viewManager->Hide(Window::MetaQuestsWindow);
}

void MetaQuestsWindow::UpdateRewardItem() {
  const int64_t stars = _userController->User().UserCurrencyData->GetValue(Currency::Stars);
  const Ptr<Game::TaskModel> task = _questsController->GetFirstNotCompleteTask();
  // A task without rewards is treated like no task, which also makes `front()` below valid.
  const bool hasTask = task && !task->Reward.rewards.empty();
  _hasRewards = hasTask && _questsController->HasTaskRewardAvailable();

  // A bounce may be stopped halfway, so the scale is put back to 1 before the tile is drawn anew.
  _sequence.Kill();
  _parts.rewardWindowObject->GetNode().SetLocalScale(1);
  _parts.allStarsText->SetText(std::to_string(stars));
  SetActive(_parts.glow, _hasRewards);
  SetActive(_parts.rewardWindowObject, hasTask);
  if (!hasTask) return _parts.descriptionText->SetText("");

  _parts.rewardWindowObject->Init(task->Reward.rewards.front());
  // A task for 30 stars with 24 owned says that 6 are missing. The number is used just when
  // nothing can be claimed.
  const std::string missing = Format("<sprite=0>{0}", task->Stars - stars);
  _parts.descriptionText->SetText(_hasRewards ? Localize("claimReward_text") : Localize("starChallenge_desc", missing));
  if (_hasRewards) Bounce();
}

void MetaQuestsWindow::Bounce() {
  // One round lasts 0.25 + 0.1 + 1.65 = 2 seconds, most of it rest.
  constexpr float SwellSeconds = 0.25f, SettleSeconds = 0.1f, RestSeconds = 1.65f;
  _sequence = Sequence(*this);
  _sequence
      .Append(Core::ReadyToUseAnimations::DoBounceInSequence(_parts.rewardWindowObject, {1.2f, 1.2f}, {1, 1},
                                                             SwellSeconds, SettleSeconds))
      .AppendInterval(RestSeconds)
      .SetLoops(Forever);
}

void MetaQuestsWindow::ClaimClick() {
  // `_hasRewards` is set only when there was a task, which is why the pointer is used without a
  // check.
  _hasRewards ? TakeReward(_questsController->GetFirstNotCompleteTask()->Id) : ShowTasksPanel();
}

void MetaQuestsWindow::TakeReward(const std::string& taskId) {
  _questsController->CompleteTask(taskId, true);
  // Runs after the task is completed, so that the footer moves on to the next one.
  UpdateRewardItem();
}

void MetaQuestsWindow::ShowTasksPanel() { _viewManager->Show(UiPanel::StarsPopUp, Ref<MetaQuestsWindow>(this)); }

void BuildMetaQuestsWindow(MetaQuestsWindow& view, ui::Builder& ui) {
  const auto page = SidePage(ui, "mechanic_LevelCap_name", Color::Hex(0x3a4a94));
  // `SidePage` has to run first, as it makes the row that is looked up here by name.
  const auto footer = ui.Find("Footer");
  const auto next =
      footer.Row({.gap = theme::Gap, .padding = {20, 10, 20, 18}}).Named("NextReward").Grow().GrowAcross();
  next.Background(kit::SpriteOf(kit::Surface::DarkCard));
  const auto cradle = next.Box("Cradle").Size(130);
  const auto glow = kit::Rays(cradle, 300).Named("Claimable");
  const auto allStars = kit::Button(footer, {}, kit::Gold).Named("AllRewards").MinSize(0, 0).Width(210);
  // Moves the star in front of the button's own label, which is bound below as the star total.
  allStars.Image("Stars").Size(68).GetNode().SetSiblingIndex(0);
  view.Bind({
      .scrollRect = page.Scroll({.gap = 16, .align = ui::Top}),
      .item = ui::Template("Island", BuildMetaQuestsItem),
      .closeButton = ui.Find("Back"),
      .infoButton = ui.Find("Info"),
      .claimButton = kit::Pressable(next),
      .showTasksButton = allStars,
      .rewardWindowObject = RewardTile(cradle, {.size = 130, .tappable = false}),
      .glow = glow,
      .descriptionText = next.Label("", theme::LightBody.Sized(38)).Named("Description").Grow().GrowAcross(),
      .allStarsText = allStars,
  });
}

}  // namespace bw::UI
