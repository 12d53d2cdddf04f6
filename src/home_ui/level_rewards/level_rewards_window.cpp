/*
 * Runs the window that lists the islands and lets the player claim the chests of the selected one.
 * The window holds the parts and passes itself to its service, which makes a row for each location
 * and listens to the list. A drag hides the chests and the claim button, and a selection renews
 * them. Row numbers and location indices are used for one another, so the configured locations
 * must stand in the order of their indices, from 0.
 */
#include "home_ui/level_rewards/level_rewards_window.h"

#include <algorithm>

#include "economy/level_rewards/level_rewards_controller.h"
#include "economy/rewards/reward.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_enums.h"
#include "home_ui/side_page.h"
#include "progression/mechanics/mechanic_info_window_service.h"
#include "progression/mechanics/mechanic_type.h"
#include "state/config/conf_content.h"
#include "state/config/configurator.h"
#include "state/player/user_controller.h"
#include "state/player/user_game_data.h"
#include "state/resources/resource_group.h"
#include "state/resources/resource_manager.h"
#include "ui/kit/kit.h"
#include "ui/views/view_ids.h"
#include "ui/views/view_manager.h"

namespace bw::UI {
namespace {

constexpr float IslandMinAlpha = 0.25f, IslandMaxAlpha = 0.5f;
// Serves as the row's height, as the list's MaxDistance and in its padding, so that the three
// agree.
constexpr float IslandHeight = 820;

void BuildIsland(LocationRewardItem& view, ui::Builder& ui) {
  ui.Size(900, IslandHeight);
  const auto island = ui.Image("icon_home").Named("Picture").Fill();
  const auto lock = ui.Image("icon_lock").Named("Lock").Size(170).Around(ui::Center, {0, 40});
  const auto name = kit::Ribbon(ui, {}, kit::RibbonColor::Teal).Width(700).Around(ui::Top, {0, -80}).Group();
  const auto walked = kit::Tag(ui, {}, theme::Green).Named("Walked").Around(ui::Top, {0, -170}).Group();
  auto& namePanel = ui.Add<LocationNamePanel>(
      LocationNamePanel::Parts{.text = name, .name = name, .tiles = walked, .tilesText = walked});
  view.Bind({.island = island, .lock = lock, .namePanel = namePanel});
}

}  // namespace

void LocationRewardItem::Init(const Core::ConfLocation& location, bool isLocked, const Sprite* sprite, int percent) {
  _parts.island->Picture = sprite;
  _parts.island->Grey = isLocked;
  SetActive(_parts.lock, isLocked);
  // Passing true makes the panel show the percent on every island that is not at 100, which it
  // otherwise does for the last open one alone.
  _parts.namePanel->Init(location.NameKey, true, percent);
  // A row starts as if far from the focus, until the list reports its nearness.
  ChangeAlpha(0);
}

void LocationRewardItem::ChangeAlpha(float value) {
  _parts.namePanel->ChangeAlpha(value);
  _parts.lock->Tint = White.WithAlpha(value);
  // The picture never quite vanishes: for a value of 0.4 its alpha is 0.25 + 0.4 * 0.25 = 0.35,
  // while the lock's is 0.4.
  _parts.island->Tint = White.WithAlpha(Lerp(IslandMinAlpha, IslandMaxAlpha, value));
}

Task<> MetaLevelRewardsWindow::Show() {
  // Awaited first, so the rows and the first selection are in place before the base class shows
  // the window.
  co_await _service->Init(*this);
  co_await BaseUIController::Show();
}

Task<> MetaLevelRewardsWindowService::Init(Ref<MetaLevelRewardsWindow> window) {
  _window = window;
  PutUnderTopBar(*window);
  CreateRows();

  VerticalSnapScroll& list = *window->VerticalSnapScroll;
  // The handler indexes `_rows`, so CreateRows has to run before the list can report anything.
  list.ItemInterpolationChanged.Subscribe(*window, [this](int row, float value) { _rows.at(row)->ChangeAlpha(value); });
  list.ItemSelected.Subscribe(*window, [this](int row) { ItemSelected(row); });
  list.StartDrag.Subscribe(*window, [this] { StartDrag(); });
  window->InfoButton->Clicked.Subscribe(*window, [this] { _infoService->ShowPage(Game::MechanicType::Chests); });
  window->CloseButton->Clicked.Subscribe(*window, [this] { _viewManager->Hide(Window::MetaLevelRewardsWindow); });
  window->ClaimAllButton->Clicked.Subscribe(*window, [this] { ClaimAllChestsOnLevel(); });
  co_await list.Init();

  // When the reward window closes, the list goes to the first island that still has something to
  // collect.
  _viewManager->WindowHidden.Subscribe(*window, [this](Window hidden) {
    if (hidden == Window::RewardWindow) SnapToFirstLocation();
  });
  SnapToFirstLocation();
}

void MetaLevelRewardsWindowService::CreateRows() {
  const Core::UserGameData& progress = *_userController->User().GameData;
  _rows.clear();
  for (const Core::ConfLocation& location : _configurator->Content().Locations) {
    auto& row = _window->VerticalSnapScroll->CreateItem<LocationRewardItem>(_window->LocationItem);
    row.Init(location, progress.GetLocationByIndex(location.Index)->CompletedWaves == Core::LocationData::Locked,
             _resourceManager->GetSpriteByName(location.IslandKey, Core::ResourceGroup::meta_islands),
             RoundToInt(_levelRewardsController->GetProgress(location.Index) * 100));
    _rows.push_back(row);
  }
}

void MetaLevelRewardsWindowService::SnapToFirstLocation() {
  const int location = _levelRewardsController->GetFirstLocationWithNotCollectedReward();
  _window->VerticalSnapScroll->SnapToIndex(location, false);
  // Called directly, so that chests and button are renewed even if the list already rests on this
  // island and reports no selection.
  ItemSelected(location);
}

void MetaLevelRewardsWindowService::ItemSelected(int locationIndex) {
  SetActive(_window->ChestPanel, true);
  _window->ChestPanel->Init(locationIndex);
  SetActive(_window->ClaimAllButton, _levelRewardsController->HasNotCollectedLevelReward(locationIndex));
}

void MetaLevelRewardsWindowService::StartDrag() {
  SetActive(_window->ChestPanel, false);
  SetActive(_window->ClaimAllButton, false);
}

void MetaLevelRewardsWindowService::ClaimAllChestsOnLevel() {
  Game::RewardModel all;
  for (const auto& chest : _window->ChestPanel->Chests()) {
    // A chest that is not ready adds nothing: of an opened, a ready and a closed one, only the
    // second's rewards are copied. Gathered in one model, they are granted by a single call.
    std::ranges::copy(chest->ClaimRewardWithButton().rewards, std::back_inserter(all.rewards));
  }
  _rewardController->ApplyRewardWithWindow(all, Game::RewardSource::REWARD_WINDOW);
  SetActive(_window->ClaimAllButton, false);
}

void BuildMetaLevelRewardsWindow(MetaLevelRewardsWindow& view, ui::Builder& ui) {
  const auto stage = SidePage(ui, "mechanic_Chests_name").Box("Islands").Grow();
  // The list is taller than any screen, so that an island rests at the same height above the chests on all of them.
  constexpr float ListHeight = 2000, Below = 340;
  const auto list = stage.Clip().Box("List").Dock(ui::Bottom, ListHeight);
  // The room above the island is 2000 - 820 - 340 = 840, which with the island and the 340 below
  // it makes up the whole list.
  view.VerticalSnapScroll = VerticalSnapScroll::AddTo(list, 0, Below, ListHeight - IslandHeight - Below);
  view.VerticalSnapScroll->MaxDistance = IslandHeight;
  view.VerticalSnapScroll->IsInteractive = true;
  view.LocationItem = ui::Template("Island", BuildIsland);
  // The chests and the button start hidden; ItemSelected shows the chests, and the button only
  // where the location has a reward to collect.
  view.ChestPanel = ChestShelf(stage).Dock(ui::Bottom, 390).Hidden();
  view.ClaimAllButton =
      kit::Button(ui.Find("Footer"), "levelRewards_claim_all").Named("ClaimAll").Width(460).Around(ui::Center).Hidden();
  view.CloseButton = ui.Find("Back");
  view.InfoButton = ui.Find("Info");
}

}  // namespace bw::UI
